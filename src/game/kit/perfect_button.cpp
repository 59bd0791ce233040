#include "game/kit/perfect_button.h"

#include "engine/scene/input.h"
#include "engine/task/wait.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/panel_controller.h"
#include "game/audio/audio_controller.h"
#include "game/audio/sound_catalog.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kActionDelay = 0.1f;
constexpr float kBlockSeconds = 0.15f;

}  // namespace

void PerfectButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (_blockInput || !AcceptsInput()) return;
    _blockInput = true;
    if (_actsAtOnce) {
        Trigger();
    } else {
        Press();
    }
    StartRoutine(UnblockAfterDelay());
}

bool PerfectButton::Press() {
    if (!IsActiveAndEnabled()) return false;
    _pressedOnTop = PanelOnTop();
    _pressedWithKeyboardFree = !Input::IsKeyboardCaptured();
    StartRoutine(ActAfterDelay());
    return true;
}

void PerfectButton::Trigger() {
    onClick.Raise();
    AudioController::Instance().PlaySoundEffect(SoundCatalog::kButtonClick);
}

Task<> PerfectButton::ActAfterDelay() {
    co_await DelayUnscaled(kActionDelay);
    // The panel may have begun to close meanwhile, on another button's tap, or another panel may have opened over it
    // on a tap of the same moment: the player can no longer reach this button, so it does not act.
    if (!CanvasGroup::AllowInteraction(GetNode())) co_return;
    if (_pressedOnTop && !PanelOnTop()) co_return;
    // Nor when something has taken the keyboard for itself since: a purchase sheet or an ad opened over everything by a
    // tap of the same moment (the pack bought from a lost level's panel, and then the panel's cross, would give up the
    // level that the pack revives), or a text field.
    if (_pressedWithKeyboardFree && Input::IsKeyboardCaptured()) co_return;
    Trigger();
}

bool PerfectButton::PanelOnTop() const {
    const auto* panel = GetNode().GetInParents<Quendel::PanelController>();
    const Quendel::PanelStack* stack = panel != nullptr ? panel->ParentPanel() : nullptr;
    return stack == nullptr || stack->TopPanel() == panel;
}

Task<> PerfectButton::UnblockAfterDelay() {
    co_await DelayUnscaled(kBlockSeconds);
    _blockInput = false;
}

}  // namespace Game
