#include "game/board/boxes/preview_box.h"

#include <utility>

#include "game/board/boxes/box_animation.h"
#include "game/board/boxes/box_slot.h"
#include "game/board/boxes/boxes_container.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/game_director.h"

namespace Game {
namespace {

using namespace Engine;

constexpr float kReplacementDelay = 0.25f;

}  // namespace

Box* PreviewBox::CurrentBox() const {
    return _currentSlot ? _currentSlot->Box() : nullptr;
}

void PreviewBox::CreateSlot() {
    if (GameDirector::GameDifficultyManager().GetHoleNeed() < 1) return;
    DestroySlot();
    _currentSlot = BoxSlot::Create(GetNode(), 0, true);
    StartFlow(RunCreateFirstBox());
}

Task<> PreviewBox::RunCreateFirstBox() {
    _isAnimating = true;
    const Ref<Box> box = co_await _currentSlot->CreateBox(false, false, false);
    if (box) box->SetPreviewStatus(true);
    _isAnimating = false;
}

Box* PreviewBox::DetachCurrentBox() {
    if (!_currentSlot) return nullptr;
    _currentSlot->SetAdsGroupVisibility(false);
    if (Box* box = CurrentBox()) box->SetPreviewStatus(false);
    StartFlow(RunDelayedCreateBox());
    return _currentSlot->DetachCurrentBox();
}

Task<> PreviewBox::RunDelayedCreateBox() {
    _isAnimating = true;
    co_await Delay(kReplacementDelay);
    Ref<Box> box;
    if (_currentSlot && _currentSlot->IsFree()) box = co_await _currentSlot->CreateBox(false, false, false);
    // The new box looks like the next box from the moment it starts to slide in: shown bright and without its offer,
    // it reads as a box that takes goods, and a player who taps its goods sends them to the trays.
    if (box && box.Get() == CurrentBox()) {
        _currentSlot->SetAdsGroupVisibility(true);
        box->SetPreviewStatus(true);
    }
    // The arrival is announced only once the slide-in is over, as before.
    if (box) co_await When([box] { return !box || !box->Animation().IsAnimating(); });
    _isAnimating = false;
    OnNewPreviewBoxArrived.Raise();
}

BoxSlot* PreviewBox::DetachCurrentSlot() {
    if (Box* box = CurrentBox()) box->SetPreviewStatus(false);
    return std::exchange(_currentSlot, nullptr).Get();
}

void PreviewBox::DestroySlot() {
    if (BoxSlot* slot = DetachCurrentSlot()) {
        slot->ResetSlot();
        slot->GetNode().Destroy();
    }
}

void PreviewBox::HandleLevelDisposed() {
    StopFlows();
    _isAnimating = false;
    DestroySlot();
    OnNewPreviewBoxArrived.Clear();
}

}  // namespace Game
