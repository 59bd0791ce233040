/*
 * Builds the common shelf and runs its lock, its shutter and its fall. Picks count the lock down,
 * and the last turn or a rewarded ad leads to the same unlocking flow, which clears the locked
 * flag only once the lock has broken. A cleared shelf raises the event first, then either drops
 * its shutter or, in a falling column, hands itself to the registered callback and is disposed.
 */
#include "game/board/shelves/normal_shelf.h"

#include <array>
#include <utility>

#include "engine/render/sprite_mask.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "game/board/board_ads.h"
#include "game/board/board_art.h"
#include "game/board/shelves/shelf_lock.h"
#include "game/level/constant.h"

namespace Game {
namespace {

using namespace Engine;

constexpr int kLidOrder = Constant::BASE_SORTING_ORDER_SHELF_LID_SPRITE_RENDERER;
constexpr int kOrdersPerLid = 10;
constexpr float kLidTop = 1.88f;
constexpr float kFallSeconds = 0.35f;
constexpr float kUnlockPause = 0.1f;

}  // namespace

NormalShelf& NormalShelf::Build(Node& root) {
    using namespace BoardArt;
    auto& shelf = root.Add<NormalShelf>();
    Node& body = shelf.BuildBody();
    shelf.BuildAppearances(body, std::array{"board/shelf_left", "board/shelf_middle", "board/shelf_right"});
    shelf.BuildThreePlaces(body);

    shelf._lock = ShelfLock::Build(body.AddChild("Lock"));
    // The padlock and the ad badge. It ranks with the glass, over the goods.
    shelf._watchAdCol = shelf._lock->GetNode().Add<BoxCollider2D>(Vec2(4.1f, 3.4f), Vec2(0.95f, -0.1f));
    // A new shelf starts open: this hides the lock just built and turns its tap area off.
    shelf.SetLocked(false, 0);

    shelf._shelfLid = AddNode(body, "Lid", {0, kLidTop});
    shelf._shelfLidSprite = AddSprite(*shelf._shelfLid, "Shutter", "board/shelf_lid", OnShelves(kLidOrder));
    shelf._shelfLidSprite->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    const Rect opening = shelf._shelfLidSprite->LocalRect();
    // The mask is as large as the shutter at rest, so the shutter shows only as far as it has slid
    // into the opening.
    shelf._shelfLidMask = AddNode(*shelf._shelfLid, "Opening", opening.Center()).Add<SpriteMask>();
    shelf._shelfLidMask->SetSize(opening.Size());
    shelf.InitMaskSortingLayer(0);
    shelf._shelfLid->SetActive(false);
    return shelf;
}

// The flag and the count are set before the animation is switched, which reads both: a lock of 0
// turns starts to break at once. The count is written only when locking.
void NormalShelf::SetLocked(bool isLocked, int forAmountOfTurns) {
    _isLocked = isLocked;
    _watchAdCol->SetEnabled(isLocked);
    if (isLocked) {
        _lockedRemainingTurns = forAmountOfTurns;
        _lock->Show();
        SwitchLockAnimation();
    } else {
        _lock->Hide();
    }
    for (const auto& item : FrontLayerItems())
        item->SortInFrontRow();
    for (const auto& item : BackLayerItems())
        item->SortInBackRow();
}

// With a lock of 3, the picks leave 2, 1 and 0, and the third one unlocks. Picks during the
// breaking take the count below 0, where it is ignored.
void NormalShelf::HandleAnyItemPicked() {
    if (!_isLocked) return;
    --_lockedRemainingTurns;
    SwitchLockAnimation();
}

void NormalShelf::SwitchLockAnimation() {
    // A pick made while the lock breaks still counts, but shows nothing: a new count's animation would take over the
    // lock's animator in the middle of its burst, and the lock would go in a blow rather than break open.
    if (_lockedRemainingTurns < 0 || _unlocking.IsRunning()) return;
    _lock->ShowTurns(_lockedRemainingTurns);
    if (_lockedRemainingTurns == 0) Unlock();
}

void NormalShelf::OnPointerClick(const PointerEvent& /*event*/) {
    // A lock that is already breaking takes no ad: it would be watched for nothing.
    if (!_isLocked || _unlocking.IsRunning() || !BoardAds::AcceptsRequest()) return;
    // One ask per lock: the area comes back only with a new lock, also when the ad brings no reward.
    _watchAdCol->SetEnabled(false);
    BoardAds::Show(Constant::RW_PLACEMENT_UNLOCK_SHELF, WhileAlive(this, [this] { Unlock(); }));
}

// The countdown and the ad both end here, and either may come while the other has already opened
// the lock. The second one finds the flag cleared or the flow running, and does nothing.
void NormalShelf::Unlock() {
    if (!_isLocked || _unlocking.IsRunning()) return;
    _watchAdCol->SetEnabled(false);
    _unlocking = StartFlow(RunShelfUnlockAnimationAsync());
}

// The shelf stays locked through all of it: 0.4 s of shaking, 0.15 s of shattering and the 0.1 s
// pause, about 0.65 s together.
Task<> NormalShelf::RunShelfUnlockAnimationAsync() {
    co_await _lock->Break();
    co_await Delay(kUnlockPause);
    SetLocked(false, 0);
}

// Bands lie ten orders apart and the mask reaches one order to either side of its shutter. Index 0
// spans -1 to 1 from the base order and index 1 spans 9 to 11, so one shelf's mask doesn't uncover
// another's shutter.
void NormalShelf::InitMaskSortingLayer(int index) {
    const int order = kLidOrder + kOrdersPerLid * index;
    _shelfLidSprite->SetSortingOrder(order);
    _shelfLidMask->SetRange(BoardArt::OnShelves(order - 1), BoardArt::OnShelves(order + 1));
}

void NormalShelf::CloseLid() {
    _shelfLid->SetActive(true);
    // The shutter starts its own height above the opening, fully masked, and drops to 0.
    Tweens::LocalMoveY(_shelfLidSprite->GetNode(), 0, 0.6f)
        .From(_shelfLidSprite->Size().y)
        .SetDelay(0.15f)
        .SetEase(Ease::OutBounce);
}

void NormalShelf::InvokeOnShelfClearedEvent() {
    LayeredShelf::InvokeOnShelfClearedEvent();
    if (MoveType() != ShelfMoveType::Falling) return CloseLid();
    // The callback is moved out first, so it runs once at most and isn't destroyed under its own
    // feet when disposal clears the member. It comes before Dispose because that resets the floor
    // and the resting place.
    if (const auto onCleared = std::exchange(_onShelfClearInFallingLevel, {})) onCleared(*this);
    Dispose();
}

// Call it once the shelf stands in its place: the present position is kept as its resting place.
void NormalShelf::RegisterFallingShelf(int currentFloor, std::function<void(NormalShelf&)> callback) {
    SetMoveType(ShelfMoveType::Falling);
    _originalStationaryPos = GetNode().LocalPosition();
    _onShelfClearInFallingLevel = std::move(callback);
    _currentFloor = currentFloor;
}

// The target is the resting place of the shelf below, not its node's position, which may be in
// mid-fall. As this overwrites its own resting place, a column must be told from the top down:
// otherwise the shelf above would read the new value and land in the same spot.
void NormalShelf::FallDown(const NormalShelf& shelfBelow) {
    // A new fall can begin during the last one; two tweens would pull the node to different
    // places.
    _fallTweener.Kill();
    _originalStationaryPos = shelfBelow.OriginalStationaryPos();
    _isAnimating = true;
    --_currentFloor;
    _fallTweener =
        Tweens::LocalMove(GetNode(), _originalStationaryPos, kFallSeconds).SetEase(Ease::InQuart).OnComplete([this] {
            _isAnimating = false;
        });
}

void NormalShelf::OnDispose() {
    _isAnimating = false;
    _shelfLid->SetActive(false);
    InitMaskSortingLayer(0);
    _originalStationaryPos = {};
    _onShelfClearInFallingLevel = {};
    // Zeroed by hand, since unlocking leaves the count as it was.
    _lockedRemainingTurns = 0;
    SetLocked(false, 0);
    LayeredShelf::OnDispose();
}

}  // namespace Game
