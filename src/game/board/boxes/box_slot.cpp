/*
 * Runs one place in the box row, with the ad offer that may lie over it. A box comes in by being
 * made here or handed on from elsewhere; both ways end in RegisterBox, which listens for the box's
 * completion. OnBoxLeft then frees the place and passes the news to the container, which refills
 * the row. A tap on a locked slot leads through the ad to UnlockAds, which also ends in the
 * container.
 */
#include "game/board/boxes/box_slot.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "game/board/board_ads.h"
#include "game/board/board_art.h"
#include "game/board/boxes/box_animation.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/data/data_manager.h"
#include "game/level/constant.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;

constexpr Vec2 kSlotSize{5.07f, 4.1f};
// Over a previewed box, and under the boxes' lids and items.
constexpr SortKey kOffer = BoardArt::OverWall(160);
// The drawing band in front of the row's first slot.
constexpr int kPassingSlotId = -1;

}  // namespace

BoxSlot& BoxSlot::Build(Node& root) {
    using namespace BoardArt;
    auto& slot = root.Add<BoxSlot>();
    Node& offer = root.AddChild("Offer");
    // The collider sits on the offer and not on the slot, so hiding the offer also takes away the
    // area that can be tapped.
    offer.Add<BoxCollider2D>(kSlotSize);
    slot._containerAds = offer;
    slot._boxAdsRenderer = AddSprite(offer, "LockedPlace", "board/slot_ad", kBoxSlot);
    AddSprite(offer, "Plus", "board/slot_plus", kOffer);
    slot._adIconRenderer = AddSprite(offer, "AdIcon", "board/ad_badge", kOffer, {0.85f, -0.75f});
    slot._adIconRenderer->GetNode().SetLocalScale(0.8f);
    return slot;
}

void BoxSlot::SetAdsGroupVisibility(bool isVisible) {
    _containerAds->SetActive(isVisible);
    if (isVisible) KeepOfferOverBox();
}

// The offer stands over the box, not alone in the empty place while the box is still on its way in.
void BoxSlot::KeepOfferOverBox() {
    Node& offer = *_containerAds;
    // An earlier slide that is still running would go on moving the offer after it has been put
    // back in place.
    Tweens::Kill(offer);
    offer.SetLocalPosition(Vec3(0));
    if (offer.IsActive() && _box && _box->Animation().IsAnimating()) BoxAnimation::SlideIn(offer);
}

BoxSlot& BoxSlot::Create(Node& parent, int id, bool isSlotAds) {
    BoxSlot& slot = *Prefab::For<BoxSlot>().Instantiate(&parent).Get<BoxSlot>();
    slot.SetID(id);
    slot.InitSlot(isSlotAds);
    return slot;
}

void BoxSlot::InitSlot(bool isSlotAds) {
    _isSlotAds = isSlotAds;
    SetAdsGroupVisibility(isSlotAds);
    // The row with a preview shows a box in this place, so the plate is made almost clear while
    // the plus and the badge stay.
    if (BoxesContainer::EnablePreviewBox()) BoardArt::SetAlpha(*_boxAdsRenderer, 0.01f);
    // The badge announces an ad, so it is left out where a popup is offered instead.
    _adIconRenderer->GetNode().SetActive(!BoardAds::OffersBoxInPopup());
}

void BoxSlot::SetID(int id) {
    _slotId = id;
    // The drawing band follows the slot's number, so a box that stands here moves to the new band
    // with it.
    if (_box) _box->InitSortingLayers(id);
}

Task<Ref<Box>> BoxSlot::CreateBox(bool isStart, bool isAddingMoreBox, bool awaitAppear) {
    GameDifficultyManager& difficulty = GameDirector::GameDifficultyManager();
    // The choice may spend a box owed after a booster. It is given back when no box comes of it, since an empty row
    // asks again every frame while its goods are out of reach.
    int& owed = DataManager::Transitioned().SpawnRescueBoxCount;
    const int owedBefore = owed;
    int32_t itemId = isAddingMoreBox ? GameDirector::CacheHoles().GetMostColor() : GoodsItem::kNoId;
    // Also the way out for an added box when the cache has no kind to suggest.
    if (itemId == GoodsItem::kNoId) itemId = difficulty.GetRandomBoxColor();
    const int size = itemId != GoodsItem::kNoId ? difficulty.GetHoleNeedForBox(itemId) : 0;
    // Nothing has been made yet at this point, so putting the count back is all there is to undo.
    if (size <= 0) {
        owed = owedBefore;
        co_return nullptr;
    }

    const Ref<Game::Box> box = co_await CreateBoxWithColor(itemId, size);
    if (isStart) {
        box->OnLevelStart();
    } else {
        // Must start before KeepOfferOverBox, which slides the offer in only if the box already
        // reports that it is animating. Both then make the same slide at the same time.
        const Flow appearing = box->StartFlow(box->Animation().PlayAppear());
        KeepOfferOverBox();
        // FillSlots does not ask for the wait, so it goes on to the next slot while this box is
        // still sliding.
        if (awaitAppear) co_await appearing;
    }
    co_return box;
}

Task<Ref<Box>> BoxSlot::CreateBoxWithColor(int32_t itemId, int count) {
    const Ref<Game::Box> box = co_await GameDirector::EntitiesManager().CreateSpriteBox(count, GetNode(), true);
    box->InitBox(itemId);
    RegisterBox(*box);
    // The position is local, so it is set once RegisterBox has settled the parent.
    box->GetNode().SetLocalPosition(Vec3(0));
    co_return box;
}

Task<> BoxSlot::ReceiveExternalBox(Ref<Game::Box> box) {
    if (!box) co_return;
    RegisterBox(*box);
    // A handed-on box crosses the row in sight, so it passes over the boxes on its way rather than behind them.
    box->InitSortingLayers(kPassingSlotId);
    co_await Tweens::LocalMoveX(box->GetNode(), 0, 0.4f);
    // While the box was crossing, it may have gone or the slot may have let go of it. Only a box
    // that this slot still holds returns to the slot's own band.
    if (box && _box.Get() == box.Get()) box->InitSortingLayers(_slotId);
    GameDirector::EventDispatcher()->NewBoxAppear.Raise();
}

void BoxSlot::RegisterBox(Game::Box& box) {
    if (_box) {
        Log::Error("BoxSlot {} already has a box, disposing the old one.", _slotId);
        // Dispose clears the old box's listeners without raising them, so OnBoxLeft does not run
        // and no refill starts for it.
        _box->Dispose();
    }
    _box = box;
    box.InitSortingLayers(_slotId);
    box.OnBoxCompleted.Add(this, &BoxSlot::OnBoxLeft);
    box.GetNode().SetParent(&GetNode());
}

void BoxSlot::OnBoxLeft(Game::Box& box) {
    // Freed before the container hears of it, since the refill that starts there passes over slots
    // that hold a box.
    _box = nullptr;
    GameDirector::BoxesContainer().OnBoxCompleted(box);
}

// For a box that moves on or is thrown away: the listener is taken off, so its completion no
// longer reaches this slot, and the container is not told. Gives null when the slot is empty.
Box* BoxSlot::DetachCurrentBox() {
    if (_box) _box->OnBoxCompleted.Remove(this, &BoxSlot::OnBoxLeft);
    return std::exchange(_box, nullptr).Get();
}

void BoxSlot::ResetSlot() {
    // An ad slot is locked again, while an open slot counts as unlocked in any case.
    _isUnlockAds = !_isSlotAds;
    if (Game::Box* box = DetachCurrentBox()) box->Dispose();
    SetAdsGroupVisibility(_isSlotAds);
}

void BoxSlot::UnlockAds(std::function<bool()> waitUntilFunc) {
    // Set before the container is told, since filling the row passes over locked slots.
    _isUnlockAds = true;
    SetAdsGroupVisibility(false);
    GameDirector::BoxesContainer().OnUnlockAds(std::move(waitUntilFunc));
}

void BoxSlot::OnPointerClick(const PointerEvent& /*event*/) {
    // The slot's own state is tested first, because AcceptsRequest may show a toast, which a tap
    // on an open slot should not bring up.
    if (IsUnlocked() || !BoardAds::AcceptsRequest()) return;
    if (BoardAds::OffersBoxInPopup()) {
        BoardAds::OpenBoxPopup();
    } else if (DataManager::Local().RealCurrentLevel() != Constant::TUTORIAL_LEVEL) {
        // The slot may be destroyed before the ad is over, so the callback is bound to its life.
        BoardAds::Show(Constant::RW_PLACEMENT_ADD_MORE_BOX, WhileAlive(this, [this] { OnAdWatched(); }));
    } else {
        BoardAds::ShowRefusal();
    }
}

void BoxSlot::OnAdWatched() {
    // Counted for each ad that was watched, even if the slot was opened by other means meanwhile.
    // The test below keeps it from being unlocked, and the row from being filled, a second time.
    ++DataManager::Transitioned().AmountAddBoxOrRetryUsedInLevel;
    if (!IsUnlocked()) UnlockAds();
}

}  // namespace Game
