/*
 * Turns taps on shelf items into flights to a box or a cache place. A tap that AcceptsTap lets
 * through reaches CheckMove, which looks for a free box hole first and a cache place second. The
 * box, cache and cart routes share MoveToHole, which gives up the old hole, leaves the shelf,
 * flies and links the new hole. MoveToHole ends with the state still at Moving, so its callers set
 * the resting state after awaiting it.
 */
#include "engine/core/device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "game/audio/audio_controller.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/game_config.h"
#include "game/board/items/goods_item.h"
#include "game/board/shelves/shelf.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;

constexpr Vec3 kSquash{1.2f, 0.8f, 1};
constexpr float kPressSeconds = 0.15f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kCartJumpMultiplier = 2;

}  // namespace

void GoodsItem::OnPointerDown(const PointerEvent& /*event*/) {
    if (_state != eScrewState::InShelf) return;
    _pointerDownTween = Tweens::Scale(VisualTransform(), kSquash * InShelfScale(), kPressSeconds);
}

void GoodsItem::OnPointerUp(const PointerEvent& /*event*/) {
    ReleasePress();
}

void GoodsItem::ReleasePress() {
    // A press that is released within its frame has not moved the picture yet, but is about to.
    _pointerDownTween.Kill(KillAt::End);
    // The length is squared, so 1e-10 means a difference of 1e-5 in scale. An item at rest gets no
    // tween, so a call without a press changes nothing.
    const Vec3 offRest = VisualTransform().LocalScale() - InShelfScale();
    if (glm::dot(offRest, offRest) < 1e-10f) return;
    Tweens::Scale(VisualTransform(), InShelfScale(), kPressSeconds).SetEase(Ease::OutBack);
}

// The cache test comes before any look at the boxes: while IsFullHoleOccupied holds, a tap is
// refused even if a box has a free hole for the item.
bool GoodsItem::AcceptsTap() const {
    return _shelf && !_shelf->IsLocked() && !_shelf->IsShelfAnimating() && GameDirector::HasAllowLevelInteraction &&
           !GameDirector::CacheHoles().IsFullHoleOccupied() && _state == eScrewState::InShelf;
}

void GoodsItem::OnPointerClick(const PointerEvent& /*event*/) {
    // Comes before the test, so that a refused tap also returns the picture to its size.
    ReleasePress();
    if (!AcceptsTap()) return;
    Device::Vibrate(Haptic::Light);
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_TAP_ITEM);
    CheckMove();
}

bool GoodsItem::IsMoveableToBox() const {
    return GameDirector::BoxesContainer().GetFreeHole(_id) != nullptr;
}

void GoodsItem::CheckMove() {
    // The state alone is not enough: an item that waits for the cart still has its old state and
    // is held back by _isAnimating.
    if (_isAnimating || (_state != eScrewState::InShelf && _state != eScrewState::InCache)) return;
    if (Hole* hole = GameDirector::BoxesContainer().GetFreeHole(_id)) {
        StartFlow(MoveToBoxAsync(hole, true, 1));
    } else if (_state == eScrewState::InShelf) {
        // An item already in the cache never gets here; without a free box hole it stays where it
        // is.
        if (Hole* place = GameDirector::CacheHoles().GetFreeHole()) StartFlow(MoveToCache(place));
    }
}

// Tests neither _isAnimating nor _state, unlike CheckMove, so the choice of item is up to the
// caller. The shelf is not rechecked when the item leaves.
void GoodsItem::ForceMoveBox(Box& targetBox, const CancelToken& token) {
    if (Hole* hole = targetBox.GetFreeHole(_id)) StartFlow(MoveToBoxAsync(hole, false, 1), token);
}

Flow GoodsItem::MoveToShoppingCartAsync(Hole* hole, float delay, const CancelToken& token) {
    return hole != nullptr ? StartFlow(WaitForCartAndBoard(hole, delay), token) : Flow();
}

Task<> GoodsItem::MoveToBoxAsync(Ref<Hole> hole, bool refillShelfImmediate, float jumpForceMultiplier) {
    GameDirector::EventDispatcher()->ItemMoveOnBox.Raise(*this);
    co_await MoveToHole(hole, refillShelfImmediate, jumpForceMultiplier);
    _state = eScrewState::InBox;
}

Task<> GoodsItem::MoveToCache(Ref<Hole> hole) {
    co_await MoveToHole(hole, true, 1);
    // Must be set before CheckMove, which turns away an item that is still Moving.
    _state = eScrewState::InCache;
    // Its box may have arrived during the flight.
    CheckMove();
}

Task<> GoodsItem::WaitForCartAndBoard(Ref<Hole> hole, float delay) {
    hole->MoveItem(*this);
    // It is spoken for: no box may take it while it waits its turn.
    _isAnimating = true;
    const Tween shake = Tweens::ShakePosition(GetNode(), 0.15f, 0.2f, 10, false)
                            .SetEase(Ease::InOutSine)
                            .SetLoops(Tween::kEndless, LoopType::Yoyo);
    co_await Until([] { return CacheHoles::IsShoppingCartReady; });
    // The shake has no end of its own. Any offset it leaves is gone on landing, since the jump
    // ends at the hole's local zero.
    shake.Kill();
    // Counted from the moment the cart is ready, so items with different delays set off one after
    // another.
    if (delay > 0) co_await Delay(delay);

    // Still the place the item is leaving, if it had one; MoveToHole then overwrites _linkingHole.
    if (_linkingHole) _linkingHole->PlayPoofVFX();
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_CART_EXIT);
    co_await MoveToHole(hole, false, kCartJumpMultiplier);
    _state = eScrewState::InCache;
}

Task<> GoodsItem::MoveToHole(Ref<Hole> hole, bool refillShelfImmediate, float jumpForceMultiplier) {
    _moveToFrontTweener.Kill();
    _isAnimating = true;
    SetSortingOrderItemFlying(GameConfig::ITEM_FLYING_SORT_ORDER);
    // In flight it must not catch taps that are meant for the goods it passes.
    _col->SetEnabled(false);
    // Comes before the assignment, after which the old hole can no longer be reached through
    // _linkingHole.
    CheckUnlinkHole();
    _linkingHole = hole;
    // First, because a falling shelf that this empties goes back to the pool with all that is still on it.
    GetNode().SetParent(&hole->GetNode());
    // Depends on the old state, so it stays above the change to Moving. An item from the cache
    // raises no ItemPicked.
    if (_state == eScrewState::InShelf) LeaveShelf(refillShelfImmediate);
    _state = eScrewState::Moving;
    hole->MoveItem(*this);

    co_await Fly(*hole, GameConfig::ITEM_JUMP_POWER * jumpForceMultiplier);

    GetNode().SetLocalPosition(Vec3(0));
    hole->LinkItem(*this);
    hole->EndMoveItem(*this);
    SetSortingOrderItemFlying(GameConfig::ITEM_IDLE_SORT_ORDER);
    // Cleared before the caller resumes; the CheckMove at the end of MoveToCache relies on it.
    _isAnimating = false;
}

void GoodsItem::LeaveShelf(bool refillShelfImmediate) {
    OnItemLeaveShelf.Raise(*this);
    GameDirector::EventDispatcher()->ItemPicked.Raise(*this);
    // Comes after the events, because the shelf moves its next layer up only once the front layer
    // is empty.
    if (refillShelfImmediate && _shelf) _shelf->ReCheckFrontLayersData();
}

// Lasts 0.5 seconds to a cache place, and 0.5 + 0.1 + 0.1 = 0.7 to any other hole, which adds the
// squash and the return.
Tween GoodsItem::Fly(const Hole& hole, float jumpHeight) {
    ReleasePress();
    Node& node = GetNode();
    const Vec3 scale = hole.TargetItemLocalScale();
    const Sequence flight = Sequence(*this)
                                .Append(Tweens::LocalJump(node, Vec3(0), jumpHeight, 1, kFlightSeconds))
                                .Join(Tweens::Scale(node, scale, kFlightSeconds).SetEase(Ease::InCirc));
    // A cache place springs instead.
    if (!hole.IsCacheHole()) {
        flight.Append(Tweens::Scale(node, scale * kSquash, kSettleSeconds))
            .Append(Tweens::Scale(node, scale, kSettleSeconds));
    }
    return flight;
}

}  // namespace Game
