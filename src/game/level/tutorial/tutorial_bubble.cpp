/*
 * Builds a bubble of fixed size from kit parts, keeps it inside the view and replays a scale pop
 * each time it is enabled. Its sizes are in canvas units, while positions are in world units.
 */
#include "game/level/tutorial/tutorial_bubble.h"

#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "game/kit/kit.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Vec2 kSize{900, 200};
constexpr Vec2 kTextSize{810, 140};
constexpr float kTailOverlap = 14;
constexpr float kPopSeconds = 0.3f;

}  // namespace

TutorialBubble& TutorialBubble::Build(Node& root, std::string_view text) {
    auto& bubble = root.Add<TutorialBubble>();
    root.SetSize(kSize);
    Kit::Plate(root, "Plate", "ui/bubble", kSize);
    bubble._label = Kit::Pin(Kit::TextBox(root, "Text", text, Kit::Type::kBody, kTextSize), Kit::At::kCenter, {0, 4});
    return bubble;
}

void TutorialBubble::PointUp() {
    Node& tail = Kit::Icon(GetNode(), "Tail", "ui/bubble_tail").GetNode();
    tail.SetLocalAngle(180);
    // The offset is half the tail's height less the overlap: a tail 40 high is moved up by 6.
    Kit::Pin(tail, Kit::At::kTop, {0, tail.Size().y / 2 - kTailOverlap});
}

void TutorialBubble::SetText(std::string_view text) {
    _label->SetText(text);
}

void TutorialBubble::PlaceAt(Vec2 point) {
    const Rect view = Camera::MainView();
    // This turns canvas units into world units. With a view 10.8 wide on a canvas 1080 wide, the
    // half size of 450 by 100 becomes 4.5 by 1, plus the gap.
    const Vec2 reach = (kSize / 2.f + Kit::Space::kGap) * view.width / Canvas::ScreenSize().x;
    GetNode().SetPosition(Vec3(glm::clamp(point, view.Min() + reach, view.Max() - reach), 0));
}

void TutorialBubble::OnEnable() {
    // A pop that is still running would compete with the new one for the scale.
    Tweens::Kill(GetNode());
    Tweens::Scale(GetNode(), 1.f, kPopSeconds).From(0.6f).SetEase(Ease::OutBack).Unscaled();
}

}  // namespace Game
