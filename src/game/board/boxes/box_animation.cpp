/*
 * Slides a box's body into the row and lifts it out again, and reports it as animating meanwhile.
 * On the way out the closing node sets the pace: its OnHit event runs the caller's callback and
 * starts a bounce, and the end of that bounce lets PlayDisappear go on to the lift.
 */
#include "game/board/boxes/box_animation.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "game/common/extensions/transform_extensions.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;

constexpr float kEntranceX = -14;
constexpr float kExitY = 8;

}  // namespace

BoxAnimation::BoxAnimation(Node& closing, Animator* animator) : _anim(animator), _tweenAnimation(closing) {}

void BoxAnimation::OnEnable() {
    if (GameDirector::Instance()) GameDirector::AnimatingSystem().Register(*this);
}

Task<> BoxAnimation::PlayAppear() {
    _isAnimating = true;
    ResetAnimationState();
    co_await SlideIn(GetNode());
    StopAnimator();
    // Cleared before the event, so that a listener that looks for free holes finds this box: the
    // row passes over boxes that are animating.
    _isAnimating = false;
    GameDirector::EventDispatcher()->NewBoxAppear.Raise();
}

Tween BoxAnimation::SlideIn(Node& node) {
    node.SetLocalPosition({kEntranceX, 0, 0});
    return Tweens::LocalMoveX(node, 0, 0.4f).SetEase(Ease::OutQuart);
}

Task<> BoxAnimation::PlayDisappear(std::function<void()> onHit) {
    _onHit = std::move(onHit);
    _isHitted = false;
    _isAnimating = true;
    _tweenAnimation->SetActive(true);
    // Set by the end of the bounce and not by the hit itself, so the callback has run before the
    // body lifts.
    co_await Until([this] { return _isHitted; });
    co_await Delay(0.1f);
    co_await Tweens::LocalMoveY(GetNode(), kExitY, 0.2f).SetEase(_curveCatch);
    _isAnimating = false;
}

void BoxAnimation::OnHit() {
    StopAnimator();
    // The callback is taken out before it runs, so a second hit finds none and cannot run it
    // twice.
    if (const auto onHit = std::exchange(_onHit, {})) onHit();
    TransformExtensions::DOBouncyScale(GetNode(), 0.5f).OnComplete([this] { _isHitted = true; });
}

void BoxAnimation::OnClosed() {
    StopAnimator();
}

void BoxAnimation::ResetAnimationState() {
    if (!_anim) return;
    _anim->SetEnabled(true);
    _anim->Play(kDefaultState);
}

void BoxAnimation::StopAnimator() {
    if (_anim) _anim->SetEnabled(false);
}

void BoxAnimation::Dispose() {
    GameDirector::AnimatingSystem().UnRegister(*this);
    _tweenAnimation->SetActive(false);
    _isAnimating = false;
    _onHit = {};
    // Disposal can cut the bounce short, and the next use must start at full size.
    GetNode().SetLocalScale(1);
}

}  // namespace Game
