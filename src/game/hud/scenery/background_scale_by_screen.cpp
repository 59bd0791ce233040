/*
 * Fits a background through a shared cover factor: one component resizes its rectangle, the other
 * multiplies its node's scale.
 */
#include "game/hud/scenery/background_scale_by_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "game/level/constant.h"

namespace Game {

// Stretches the reference along one side to the screen's shape, then takes the larger ratio so
// that neither side falls short. With image and reference both 1080 by 1920, a 1000 by 2000 screen
// gives a target of 1080 by 2160 and a factor of 1.125.
float BackgroundFit::CoverScale(Engine::Vec2 screen) const {
    Engine::Vec2 target = referenceResolution;
    if (screen.x * target.y <= target.x * screen.y) {
        target.y = std::trunc(screen.y * target.x / screen.x);
    } else {
        target.x = std::trunc(screen.x * target.y / screen.y);
    }
    return std::max(target.x / imageSize.x, target.y / imageSize.y);
}

void BackgroundScaleByScreen::OnCreate() {
    const Engine::Vec2 screen = Engine::Screen::Size();
    GetNode().SetSizeDelta(_fit.imageSize * _fit.CoverScale(screen));

    const float tallness = screen.y / screen.x;
    // Tallness is height over width, so 1200 by 1600 gives about 1.33. A screen above both bounds
    // keeps its position.
    if (tallness <= Constant::TABLET_RATIO_2) {
        GetNode().SetAnchoredPosition({0, -Constant::TABLET_BACKGROUND_RESOLUTION_OFFSET_Y_2});
    } else if (tallness <= Constant::TABLET_RATIO_1) {
        GetNode().SetAnchoredPosition({0, -Constant::TABLET_BACKGROUND_RESOLUTION_OFFSET_Y_1});
    }
}

void SkeletonBackgroundScaleByScreen::OnCreate() {
    Engine::Node& node = GetNode();
    const float factor = _fit.CoverScale(Engine::Screen::Size());
    node.SetLocalScale(node.LocalScale() * Engine::Vec3(factor, factor, 1));
    // Reads the scale just set, so it must come second: a height of 1920 at scale 1.5 gives -1440.
    node.SetAnchoredPosition({node.AnchoredPosition().x, -_fit.referenceResolution.y * node.LocalScale().y / 2});
}

}  // namespace Game
