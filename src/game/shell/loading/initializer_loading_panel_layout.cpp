#include "engine/ui/mask.h"
#include "game/common/extensions/canvas_group_extensions.h"
#include "game/kit/kit.h"
#include "game/level/difficulty/level_difficult_config.h"
#include "game/shell/loading/initializer_loading_panel.h"

namespace Game {
namespace {

constexpr float kCutoutSize = 320;
constexpr float kLogoSize = 820;

// Its edge has the colour of the cover, so the corners that it leaves as it turns do not show.
Engine::Node& Sunburst(Engine::Node& cover, const char* art) {
    Engine::Node& node = Kit::Icon(cover, "Background", art).GetNode();
    Kit::Spin(node, -6);
    return node;
}

}  // namespace

InitializerLoadingPanel& InitializerLoadingPanel::Build(Engine::Node& root) {
    auto& panel = root.Add<InitializerLoadingPanel>();
    panel._rootCanvasGroup = root.Add<Engine::CanvasGroup>();
    // Taps must not get through the iris either.
    Kit::Backdrop(root, "TapShield", Engine::Color::Clear());

    Engine::Node& cutout = Kit::Box(root, "Cutout", Engine::Vec2(kCutoutSize));
    panel._circleCutoutTransform = cutout;
    Engine::Node& cover = Kit::Layer(root, "Cover");
    cover.Add<Engine::Mask>(Engine::MaskMode::Outside).frame = cutout;
    panel._circleCutoutFade = Kit::Backdrop(cover, "Colour", CoverColor(LevelDifficultType::None));
    panel._levelDiffBackgrounds = {
        {LevelDifficultType::None, Sunburst(cover, "curtain/background_none")},
        {LevelDifficultType::Hard, Kit::Hidden(Sunburst(cover, "curtain/background_hard"))},
        {LevelDifficultType::HardPlus, Kit::Hidden(Sunburst(cover, "curtain/background_hard_plus"))},
    };
    Engine::Image& pattern = Kit::Fill(Kit::Plate(cover, "Pattern", "curtain/pattern"));
    pattern.SetType(Engine::ImageType::Tiled);
    pattern.SetAlpha(0.08f);

    // On the cover, so that the opening iris takes it away with the cover rather than leaving it over the next scene.
    Engine::Node& logo = Kit::Box(cover, "Logo");
    panel._logoTransform = logo;
    Kit::Bob(Kit::Pin(Kit::Icon(logo, "Picture", "brand/logo", kLogoSize), Kit::At::kCenter, {0, 50}).GetNode());

    cutout.SetLocalScale(CUTOUT_SCALE);
    logo.SetLocalScale(0);
    CanvasGroupExtensions::SetActive(*panel._rootCanvasGroup, false);
    return panel;
}

}  // namespace Game
