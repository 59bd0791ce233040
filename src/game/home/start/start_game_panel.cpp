/*
 * Shows the coming level, the win streak and the power-up toggles, then starts the level from a
 * tap or, in auto play, after a short delay. Both ways end in StartGame, which checks the lives
 * before it resets the transitioned data and asks the loading root for the game scene.
 */
#include "game/home/start/start_game_panel.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/label.h"
#include "framework/ui/bars/sectioned_progress_bar.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/home/start/power_up_button.h"
#include "game/shell/loading/master_ui_root.h"
#include "game/shell/loading/placements.h"
#include "game/shell/scene_names.h"

namespace Game {
namespace {

// The streak text in Refresh has its own literal 3, so a new goal has to be changed there as well.
constexpr int kStreakGoal = 3;
constexpr float kAutoStartDelay = 0.5f;

}  // namespace

void StartGamePanel::OnCreate() {
    AnimatedPanelController::OnCreate();
    // Added at creation and not in BeforeShowing, which runs at every showing and would add the
    // handler again.
    _startButton->onClick.Add(this, &StartGamePanel::OnStartButtonClick);
}

void StartGamePanel::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    Refresh();
    // Each button sets its pick anew here, so one made in an earlier showing of the panel is not
    // carried over.
    for (const auto& button : _powerUpButtons) {
        if (button) button->BeforeShowing();
    }
}

void StartGamePanel::Refresh() {
    _title->SetText(Engine::Format("Level {0}", DataManager::Local().PlayerData().CurrentLevel));
    const auto& winStreak = ABTestManager::Instance().LiveOpsOperation().Value()->winStreak;
    // Serves both the switched-off and the not yet unlocked streak, which differ only in their
    // text. The panel can be refreshed repeatedly, so this and the active branch must set the same
    // groups, or one state's parts would linger in the other.
    const auto locked = [this](std::string_view text) {
        _winStreakBubblesGroup->SetActive(false);
        _winStreakLockGroup->SetActive(true);
        _winStreakEffect->SetGrey(true);
        _winStreakText->SetText(text);
    };
    if (!winStreak.enabled) {
        locked("Coming soon!");
    } else if (DataManager::Local().IsWinStreakActive()) {
        _winStreakBubblesGroup->SetActive(true);
        _winStreakLockGroup->SetActive(false);
        _winStreakEffect->SetGrey(false);
        const int streak = DataManager::Local().PlayerData().winStreak;
        // A streak of 5 reads 3/3 and fills three sections; the clamp also keeps a negative streak
        // from reaching the bar.
        _winStreakText->SetText(Engine::Format("{0}/3", std::min(streak, kStreakGoal)));
        _winStreakProgressBar->SetCurrentFill(std::clamp(streak, 0, kStreakGoal));
    } else {
        locked(Engine::Format("Unlock at Level {0}", winStreak.unlockLevel));
    }
}

void StartGamePanel::AfterShowing() {
    AnimatedPanelController::AfterShowing();
    if (DataManager::Transitioned().IsAutoPlayActive) StartFlow(AutoStart());
}

Engine::Task<> StartGamePanel::AutoStart() {
    co_await Engine::DelayUnscaled(kAutoStartDelay);
    StartGame();
}

void StartGamePanel::StartGame() {
    // Checked before the reset below, so a player with no lives leaves the transitioned data as it
    // was.
    if (!DataManager::Local().HasEnoughLives()) {
        if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPanelBuyLive();
        return;
    }
    DataManager::Transitioned().ResetAtEndMenu();
    const int level = DataManager::Local().PlayerData().CurrentLevel;
    if (const Engine::Ref<MasterUIRoot> master = MasterUIRoot::Instance()) {
        master->StartLoadingScreenForNewScene(SceneNames::kGame, {}, Placements::LoadingLevel(level));
    }
}

}  // namespace Game
