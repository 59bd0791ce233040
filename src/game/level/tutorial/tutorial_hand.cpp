#include "game/level/tutorial/tutorial_hand.h"

#include "engine/scene/camera.h"
#include "engine/tween/tweens.h"
#include "game/board/items/goods_item.h"
#include "game/kit/kit.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kTilt = 25;
constexpr Vec2 kLifted{22, -44};
constexpr float kTapSeconds = 0.4f;
// In world units above an item's feet.
constexpr float kItemMiddle = 1.4f;
// Below this share of the view the hand comes from above, to stay on screen.
constexpr float kLowEdge = 0.13f;
// The hand reaches out to one side of its fingertip by about a fifth of a phone's width: within that share of the view
// from the side it would reach past, it comes from the other side.
constexpr float kSideEdge = 0.2f;

}  // namespace

TutorialHand& TutorialHand::Build(Node& root) {
    auto& hand = root.Add<TutorialHand>();
    Image& ring = Kit::Icon(root, "Ring", "board/tap_ring");
    ring.SetAlpha(0);
    Image& picture = Kit::Icon(root, "Picture", "board/hand");
    Node& finger = picture.GetNode();
    finger.SetPivot(picture.GetSprite().Pivot());
    finger.SetLocalAngle(kTilt);
    finger.SetAnchoredPosition(kLifted);

    const auto ripple = [&ring](float progress) {
        ring.GetNode().SetLocalScale(Lerp(0.3f, 1.3f, progress));
        ring.SetAlpha(progress > 0 ? 1 - progress : 0);
    };
    Sequence(root)
        .Append(Tweens::AnchoredMove(finger, Vec2(0), kTapSeconds).SetEase(Ease::InQuad))
        .Append(Tweens::AnchoredMove(finger, kLifted, kTapSeconds))
        .Join(Tweens::Float(ring, 0, 1, kTapSeconds, ripple))
        .SetLoops(Tween::kEndless)
        .SetSteps(Kit::kEyePoses)
        .Unscaled();
    return hand;
}

void TutorialHand::PointAt(Node* target, bool mirrored) {
    _target = target;
    _mirrored = mirrored;
    GetNode().SetActive(target != nullptr);
    Follow();
}

void TutorialHand::Follow() {
    if (!_target) return;
    Vec3 point = _target->TransformPoint(Vec3(_target->LocalRect().Center(), 0));
    if (_target->Get<GoodsItem>() != nullptr) point.y += kItemMiddle;

    const Rect view = Camera::MainView();
    const bool isLow = point.y < view.y + view.height * kLowEdge;
    const bool nearLeft = point.x < view.x + view.width * kSideEdge;
    const bool nearRight = point.x > view.x + view.width * (1 - kSideEdge);
    const bool mirrored = !nearLeft && (nearRight || _mirrored);
    GetNode().SetPosition(point);
    GetNode().SetLocalScale({mirrored ? -1 : 1, isLow ? -1 : 1, 1});
}

}  // namespace Game
