/*
 * Runs the celebration from the moment the panel is enabled: the sound at once, the confetti after
 * a delay, then the closing and the event.
 */
#include "game/hud/win/result_win_panel.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/task/wait.h"
#include "game/audio/audio_controller.h"
#include "game/data/data_manager.h"
#include "game/level/constant.h"
#include "game/tracking/tracker.h"

namespace Game {

void ResultWinPanel::OnEnable() {
    AudioController::Instance().PlaySoundEffect(Constant::AUDIO_WIN_GAME);
    StartRoutine(Celebrate());
}

void ResultWinPanel::OnDisable() {
    PanelController::OnDisable();
    if (_skeletonGraphic) _skeletonGraphic->ResetToFirstFrame();
}

void ResultWinPanel::AfterShowing() {
    // The record already points at the next level.
    Tracker::LogEventScreenTracking({Engine::Format("Win Level {0}", DataManager::Local().RealCurrentLevel() - 1)});
}

Engine::Task<> ResultWinPanel::Celebrate() {
    co_await Engine::Delay(kConfettiTime);
    for (const auto& confetti : _confettis) {
        confetti->Play();
    }
    // Waits for the remainder, 4 - 1 = 3 seconds, so moving the confetti leaves the total
    // unchanged.
    co_await Engine::Delay(kDuration - kConfettiTime);
    BtnBack_Pressed();
    // The member is emptied before the raise, so a listener added during it stays for the next
    // celebration.
    std::exchange(OnAnimationFinish, {}).Raise();
}

}  // namespace Game
