#include "game/kit/perfect_button.h"

#include "engine/task/wait.h"
#include "engine/ui/canvas_group.h"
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
    StartRoutine(ActAfterDelay());
    return true;
}

void PerfectButton::Trigger() {
    onClick.Raise();
    AudioController::Instance().PlaySoundEffect(SoundCatalog::kButtonClick);
}

Task<> PerfectButton::ActAfterDelay() {
    co_await DelayUnscaled(kActionDelay);
    // The panel may have begun to close meanwhile, on another button's tap.
    if (CanvasGroup::AllowInteraction(GetNode())) Trigger();
}

Task<> PerfectButton::UnblockAfterDelay() {
    co_await DelayUnscaled(kBlockSeconds);
    _blockInput = false;
}

}  // namespace Game
