/*
 * Keeps the row of slots supplied with boxes through a level, and spaces the row out as it
 * changes. StartSpawnBox makes the slots and CheckCreateBox fills the free ones; each box that
 * leaves comes back through OnBoxCompleted to the same fill. With the preview on, a waiting box is
 * handed into the row and an unlocked preview slot joins it; without it, boxes are made in place
 * and unlocking opens a slot that was there from the start. Longer steps run as flows, which
 * HandleLevelDisposed stops before it destroys the slots.
 */
#include "game/board/boxes/boxes_container.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_controller.h"
#include "game/board/board_layout.h"
#include "game/board/boxes/box_slot.h"
#include "game/board/boxes/preview_box.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/layout/follow_canvas_bounder.h"
#include "game/board/layout/horizontal_grid.h"
#include "game/board/shelves/shelf.h"
#include "game/common/extensions/list_extensions.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/level/constant.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;

constexpr int kAdSlots = 2;
constexpr size_t kMostSlots = 4;
constexpr float kRespaceDelay = 0.5f;
constexpr float kMagnetInterval = 0.15f;

}  // namespace

BoxesContainer& BoxesContainer::Build(Node& root, Node& canvas) {
    Node& area = canvas.AddChild("BoxRowArea");
    area.SetAnchor(BoardLayout::kBoxRowAnchor);
    area.SetAnchoredPosition(BoardLayout::kBoxRowCanvasOffset);
    // The row and the preview both follow this one marker, so they keep their places relative to
    // each other when the window changes shape.
    auto& marker = area.Add<CanvasBounder>();

    auto& container = root.Add<BoxesContainer>();
    Node& row = root.AddChild("Row");
    container._grid = row.Add<HorizontalGrid>();
    container._followCanvasBounder = row.Add<FollowCanvasBounder>(&marker);

    Node& preview = root.AddChild("Preview");
    preview.Add<FollowCanvasBounder>(&marker).SetOffset({BoardLayout::kPreviewBoxX, 0});
    container._previewBox = preview.Add<PreviewBox>();
    return container;
}

bool BoxesContainer::EnablePreviewBox() {
    return ABTestManager::Instance().EnablePreviewBox().Value();
}

float BoxesContainer::GetBoxSpacing(size_t boxCount) {
    // A row of two is spread 1.2 times as wide as a row of any other size.
    return Constant::HORIZONTAL_GRID_SPACE_NEW_SPRITE_BOX * (boxCount == 2 ? 1.2f : 1);
}

Vec2 BoxesContainer::GetBoxOffSet(size_t boxCount) {
    if (!EnablePreviewBox()) return {};
    // Moves the row to the right, away from the preview at its left: by 0.75 with two slots and by
    // 1.5 with three. A row of four gets no further preview and stays in the middle.
    return {boxCount == 3 ? 1.5f : boxCount == 2 ? 0.75f : 0, 0};
}

// Boxes that are closing are still in this list, since a slot holds its box until the box has
// left.
BoxList BoxesContainer::RowBoxes() const {
    BoxList boxes;
    for (const auto& slot : _slots) {
        if (!slot->IsFree()) boxes.push_back(slot->Box());
    }
    return boxes;
}

BoxList BoxesContainer::WithPreview(BoxList boxes) const {
    // The preview box goes first, as it stands to the left of the row.
    if (CanTakePreviewBox()) boxes.insert(boxes.begin(), _previewBox->CurrentBox());
    return boxes;
}

BoxList BoxesContainer::ActiveBoxes() const {
    return WithPreview(RowBoxes());
}

BoxList BoxesContainer::ActualPlayingBoxes() const {
    BoxList boxes = RowBoxes();
    std::erase_if(boxes, [](const auto& box) { return box->IsCompleted(); });
    return boxes;
}

BoxList BoxesContainer::VisiblePlayingBoxes() const {
    return WithPreview(ActualPlayingBoxes());
}

bool BoxesContainer::CanTakePreviewBox() const {
    return _previewBox->HasBoxToGive() && EnablePreviewBox();
}

bool BoxesContainer::IsAnyBoxAnimating() const {
    return std::ranges::any_of(_slots, [](const auto& slot) { return !slot->IsFree() && slot->Box()->IsAnimating(); });
}

bool BoxesContainer::IsAnimating() const {
    // The flag covers the row's own slide at the start of a level, when the boxes are at rest in
    // their slots and would report nothing.
    return _isAnimating || IsAnyBoxAnimating();
}

BoxSlot* BoxesContainer::FirstLockedSlot() const {
    const auto slot = std::ranges::find_if_not(_slots, &BoxSlot::IsUnlocked);
    return slot != _slots.end() ? slot->Get() : nullptr;
}

bool BoxesContainer::IsFullSlot() const {
    // With the preview the row grows as slots are adopted, so its length decides. Without it the
    // locked slots are in the list from the start, and the row is full when none is locked.
    return EnablePreviewBox() ? _slots.size() >= kMostSlots : FirstLockedSlot() == nullptr;
}

int BoxesContainer::RequiredMovesToCompleteAnyBox() const {
    // Starts without a value, because a 0 would win against every positive count. With 5 and then
    // 3 moves it holds 5, then 3; with no playing box the result is 0.
    std::optional<int> fewest;
    for (const auto& box : ActualPlayingBoxes()) {
        const int moves = GameDirector::GameDifficultyManager().GetColorPoint(box->ID(), box->AvailableSlotCount());
        fewest = std::min(moves, fewest.value_or(moves));
    }
    return fewest.value_or(0);
}

Hole* BoxesContainer::GetFreeHole(int32_t itemId) const {
    for (const auto& slot : _slots) {
        // A box that slides in or is leaving takes no items yet or any more. When two boxes want
        // the same ID, the one earlier in the list is filled first.
        if (slot->IsFree() || slot->Box()->IsAnimating()) continue;
        if (Hole* hole = slot->Box()->GetFreeHole(itemId)) return hole;
    }
    return nullptr;
}

void BoxesContainer::Run(Task<> task) {
    StartFlow(std::move(task), GameFlowCancellationToken());
}

void BoxesContainer::Initialize(CancelToken cancellationToken) {
    BaseManager::Initialize(std::move(cancellationToken));
    RegisterAnimating();
}

void BoxesContainer::ReinitializeByLevelLoad(CancelToken cancellationToken) {
    BaseManager::ReinitializeByLevelLoad(std::move(cancellationToken));
    RegisterAnimating();
}

// At every load, not only once: the registry forgets everything when a level ends, and a replayed level whose row and
// preview box were left out of it would count as settled while their boxes still move, so its end checks could run
// in mid-flight.
void BoxesContainer::RegisterAnimating() {
    GameDirector::AnimatingSystem().Register(*this);
    GameDirector::AnimatingSystem().Register(*_previewBox);
}

Task<> BoxesContainer::StartSpawnBox() {
    if (!_slots.empty()) {
        Log::Error("Not supposed to happen");
        // Slots left from an earlier level would stay in front of the new ones in the list, so
        // they are cleared first.
        HandleLevelDisposed();
    }
    const bool hasPreview = EnablePreviewBox();
    _previewBox->GetNode().SetActive(hasPreview);
    InstantiateSlots(kOpenSlots, false);
    if (hasPreview) {
        _previewBox->OnNewPreviewBoxArrived.Add(this, &BoxesContainer::CheckEmptySlots);
    } else if (DataManager::Local().RealCurrentLevel() > Constant::TUTORIAL_LEVEL) {
        InstantiateSlots(kAdSlots, true);
    }
    SlideSlotsIntoPlace();
    co_await CheckCreateBox(true, false);
    // Comes after the fill, so that the row's own boxes are chosen before the one that waits
    // behind them.
    if (hasPreview) _previewBox->CreateSlot();
}

void BoxesContainer::InstantiateSlots(int count, bool isSlotAds) {
    for (int i = 0; i < count; ++i)
        _slots.push_back(BoxSlot::Create(_grid->GetNode(), int(_slots.size()), isSlotAds));
}

// The row stands aside for the next box only while it shows one or is making one: once the preview has handed on a
// box and found none to follow it, it stays empty, and a row still shifted for it would leave an empty place at its
// side.
bool BoxesContainer::KeepsRoomForPreview() const {
    return EnablePreviewBox() && (_previewBox->HasBoxToGive() || _previewBox->IsAnimating());
}

void BoxesContainer::ApplyOffset(bool roomForPreview) {
    // At once, since the grid reads the row's position. The slots stay put until it moves them.
    const float oldX = _grid->GetNode().Position().x;
    _followCanvasBounder->SetOffset(roomForPreview ? GetBoxOffSet(_slots.size()) : Vec2{});
    _followCanvasBounder->UpdatePosition();
    // When the grid goes from x = 0 to 1.5, the shift is 1.5 and a slot at local x = 2 is set to
    // 0.5, which is still 2 in the world.
    const Vec3 shift{_grid->GetNode().Position().x - oldX, 0, 0};
    for (const auto& slot : _slots)
        slot->GetNode().SetLocalPosition(slot->GetNode().LocalPosition() - shift);
}

Sequence BoxesContainer::SlideSlotsIntoPlace() {
    return _grid->SetSpaceAndRepositionSmooth(GetBoxSpacing(_slots.size()));
}

void BoxesContainer::CentreOnceThePreviewHasGone() {
    // The second test leaves a row alone that is already centred, rather than starting its slide
    // again.
    if (KeepsRoomForPreview() || _followCanvasBounder->Offset() == Vec2{}) return;
    ApplyOffset(false);
    SlideSlotsIntoPlace();
}

void BoxesContainer::HandleLevelStarted() {
    // The offset has to be right before the animation starts, since the slots are placed relative
    // to the grid.
    ApplyOffset(KeepsRoomForPreview());
    Run(PlayStartLevelAnimation());
}

Task<> BoxesContainer::PlayStartLevelAnimation() {
    _isAnimating = true;
    co_await _grid->SetSpaceAndPlayStartLevelAnimation(GetBoxSpacing(_slots.size()));
    co_await _grid->RepositionSmooth();
    _isAnimating = false;
}

Task<> BoxesContainer::CheckCreateBox(bool isStart, bool isAddingMoreBox) {
    co_await FillSlots(isStart, isAddingMoreBox);
    // Several fills can overlap, for instance when two boxes leave together. The test of `_retry`
    // keeps them from starting more than one retry between them.
    if (IsStarved() && !_retry.IsRunning()) _retry = StartFlow(RetryWhileStarved(), GameFlowCancellationToken());
}

Task<> BoxesContainer::FillSlots(bool isStart, bool isAddingMoreBox) {
    // With the preview on, the row is walked even when no more holes are needed, since the preview
    // may still hold a box to hand on.
    if (GameDirector::GameDifficultyManager().GetHoleNeed() > 0 || EnablePreviewBox()) {
        // The row can grow while we wait, so walk it by index.
        for (size_t i = 0; i < _slots.size(); ++i) {
            // A copy and not a reference into the list: AdoptPreviewSlot may insert at the front
            // during one of the waits below, which moves the elements.
            const Ref<BoxSlot> slot = _slots[i];
            // Brings back a slot that CheckRepositionSlot hid while it was empty.
            slot->GetNode().SetActive(true);
            if (!slot->IsUnlocked() || !slot->IsFree()) continue;
            // At the start the boxes are made in place and at rest. Later on, a waiting preview
            // box goes before a newly made one.
            if (!isStart && CanTakePreviewBox()) {
                co_await slot->ReceiveExternalBox(_previewBox->DetachCurrentBox());
            } else {
                co_await slot->CreateBox(isStart, isAddingMoreBox, false);
            }
        }
    }
    // Once nothing remains, the places that stayed empty are hidden and the others close up.
    if (GameDirector::GameDifficultyManager().ScrewRemaining() == 0) CheckRepositionSlot();
}

// Only a box that leaves starts a refill, so with none standing the level could never end.
bool BoxesContainer::IsStarved() const {
    return std::ranges::all_of(_slots, &BoxSlot::IsFree) && GameDirector::GameDifficultyManager().GetHoleNeed() > 0;
}

Task<> BoxesContainer::RetryWhileStarved() {
    while (true) {
        // Waits first, so that a fill that yields no box cannot loop within a single frame. The
        // test is then made anew, as another flow may have filled the row meanwhile.
        co_await NextFrame();
        if (!IsStarved()) break;
        co_await FillSlots(false, false);
    }
}

void BoxesContainer::CheckRepositionSlot() {
    for (const auto& slot : _slots) {
        // Locked slots are left as they are: they are empty as a rule, and hiding them would hide
        // their offer.
        if (slot->IsUnlocked()) slot->GetNode().SetActive(!slot->IsFree());
    }
    // The empty places are hidden in any case, but the row is not respaced under a box that is
    // still moving.
    if (IsAnyBoxAnimating()) return;
    ApplyOffset(KeepsRoomForPreview());
    SlideSlotsIntoPlace();
}

void BoxesContainer::CheckEmptySlots() {
    const auto free =
        std::ranges::find_if(_slots, [](const auto& slot) { return slot->IsUnlocked() && slot->IsFree(); });
    // With nothing to hand on, the room kept for the preview may no longer be needed.
    if (!CanTakePreviewBox()) return CentreOnceThePreviewHasGone();
    if (free == _slots.end()) return;
    BoxSlot& slot = **free;
    // A slot hidden once every item had its place comes back for the box: hidden, it would take goods out of sight.
    if (!slot.GetNode().IsActive()) {
        slot.GetNode().SetActive(true);
        SlideSlotsIntoPlace();
    }
    Run(slot.ReceiveExternalBox(_previewBox->DetachCurrentBox()));
}

void BoxesContainer::OnBoxCompleted(Box& /*box*/) {
    // The slot has already let go of the box by now, so the fill finds it free.
    Run(CheckCreateBox(false, false));
}

// True means that a slot was found and unlocked, not that its box is there: that comes later, in
// the flow that OnUnlockAds starts. False when the row is full or the preview has no slot to open.
bool BoxesContainer::AddMoreBox(std::function<bool()> waitUntilFunc) {
    if (IsFullSlot()) return false;
    BoxSlot* slot = EnablePreviewBox() ? _previewBox->CurrentSlot() : FirstLockedSlot();
    if (slot != nullptr) slot->UnlockAds(std::move(waitUntilFunc));
    return slot != nullptr;
}

void BoxesContainer::OnUnlockAds(std::function<bool()> waitUntilFunc) {
    // The condition only holds back the next preview, so the row without one has no use for it.
    // There the unlocked slot is filled with an added box, whose kind is taken from the cache
    // first.
    Run(EnablePreviewBox() ? AdoptPreviewSlot(std::move(waitUntilFunc)) : CheckCreateBox(false, true));
}

Task<> BoxesContainer::AdoptPreviewSlot(std::function<bool()> waitUntilFunc) {
    if (BoxSlot* opened = _previewBox->DetachCurrentSlot()) {
        // The slot becomes the first child as well as the first in the list, so that both orders
        // agree. The loop below then renumbers the whole row: the new slot gets 0 and the old slot
        // 0 becomes 1.
        opened->GetNode().SetParent(&_grid->GetNode());
        opened->GetNode().SetAsFirstSibling();
        _slots.insert(_slots.begin(), opened);
    }
    // The places that the row hid stay in the list rather than the list being made anew from the places shown: left
    // out, a hidden place would never take a box again, nor go with the level.
    for (size_t i = 0; i < _slots.size(); ++i)
        _slots[i]->SetID(int(i));
    // A new preview comes unless no box is needed any more.
    ApplyOffset(EnablePreviewBox() && GameDirector::GameDifficultyManager().GetHoleNeed() > 0);

    co_await Delay(kRespaceDelay);
    co_await SlideSlotsIntoPlace();
    // The cache gets its turn only after the slots have come to rest.
    co_await GameDirector::CacheHoles().HandleOnNewBoxAppear();
    // The row has reached its limit of four, so no further preview is made.
    if (_slots.size() >= kMostSlots) co_return;
    if (waitUntilFunc) co_await Until(waitUntilFunc);
    _previewBox->CreateSlot();
    // CreateSlot may have found no box to show. The room that was kept for it above is then given
    // up again.
    CentreOnceThePreviewHasGone();
}

void BoxesContainer::HandleMagnetBoosterTriggered() {
    Run(RunMagnet());
}

Task<> BoxesContainer::RunMagnet() {
    // Taps go off before the wait, so that new moves do not keep putting off its end.
    GameDirector::HasAllowLevelInteraction = false;
    co_await Until([] { return !GameDirector::IsAnimationInProgress(); });
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_BOOSTER_MAGNET);

    // The playing box whose ID scores highest. There may be none, in which case the list of items
    // stays empty and the method only turns taps back on.
    const Ref<Box> target = ListExtensions::ElementWithMax(ActualPlayingBoxes(), [](const auto& box) {
        return GameDirector::GameDifficultyManager().GetColorMaxPoint(box->ID());
    });
    ItemList items;
    if (target) {
        items = GameDirector::GameDifficultyManager().GetActiveItemsInShelfWithColor(target->ID());
        std::ranges::stable_sort(items, {}, &GoodsItem::ScrewPoint);
        // With five matching items and two free holes, the two with the lowest ScrewPoint remain.
        // The stable sort keeps items with equal points in the order in which they were listed.
        items.resize(std::min(items.size(), size_t(target->AvailableSlotCount())));
    }

    std::vector<Ref<Shelf>> shelves;
    for (const auto& item : items) {
        // Taps may have come back on meanwhile, and taken this item or its hole.
        if (item->State() != eScrewState::InShelf || target->GetFreeHole(item->ID()) == nullptr) continue;
        // The shelf is prepared before its item sets off, and noted so that it can be told once
        // the last item has been sent.
        shelves.emplace_back(item->Shelf())->PrepareItemForDeparture(*item);
        // The flight is not waited for, so the items follow one another 0.15 apart.
        item->ForceMoveBox(*target, GameFlowCancellationToken());
        co_await Delay(kMagnetInterval);
    }
    for (const auto& shelf : shelves)
        shelf->OnPostMagnetBoosterUse();
    GameDirector::HasAllowLevelInteraction = true;
}

void BoxesContainer::HandleLevelDisposed() {
    // Stopped first, since a fill or a magnet that woke up later would go on working with slots
    // that are gone.
    StopFlows();
    // Cleared by hand, because a start animation that was stopped halfway does not reach its own
    // last line.
    _isAnimating = false;
    Tweens::KillInside(_grid->GetNode());
    // The list is emptied before the first slot is reset, so whatever looks at the row during the
    // clean-up finds no slots.
    for (const auto& slot : std::exchange(_slots, {})) {
        // Disposes the box while the slot's node still exists, since the box hangs under that node
        // and would be destroyed with it.
        slot->ResetSlot();
        slot->GetNode().SetActive(false);
        slot->GetNode().Destroy();
    }
    _previewBox->HandleLevelDisposed();
}

}  // namespace Game
