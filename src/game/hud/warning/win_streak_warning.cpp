/*
 * Shows the win streak on a bar and drains it once the warning is in. Refresh sets bar and text to
 * the same number; during the drain the text is rewritten from the bar's fill, so the two stay in
 * step.
 */
#include "game/hud/warning/win_streak_warning.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/ui/bars/sectioned_progress_bar.h"
#include "game/data/data_manager.h"

namespace Game {
namespace {

constexpr float kDrainDelay = 0.2f;
constexpr float kDrainDuration = 0.5f;

int Streak() {
    return DataManager::Local().PlayerData().winStreak;
}

std::string Counted(int wins) {
    return Engine::Format("{0}/3", wins);
}

}  // namespace

bool WinStreakWarning::CanShow() const {
    return DataManager::Local().IsWinStreakActive() && Streak() > 0;
}

void WinStreakWarning::Refresh() {
    // A streak of 5 is shown as 3, a full bar with "3/3".
    const int shown = std::min(Streak(), kSections);
    _winStreakText->SetText(Counted(shown));
    _winStreakProgressBar->SetCurrentFill(shown);
}

Engine::Task<> WinStreakWarning::AfterShowingAsync() {
    co_await WarningElement::AfterShowingAsync();
    co_await Engine::Delay(kDrainDelay);
    co_await _winStreakProgressBar->TweenCurrentFill(0, kDrainDuration).OnUpdate([this] {
        // The fraction is cut off, so a fill of 2.4 reads "2/3".
        _winStreakText->SetText(Counted(int(_winStreakProgressBar->CurrentFill())));
    });
}

}  // namespace Game
