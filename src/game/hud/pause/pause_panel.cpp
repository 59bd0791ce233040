/*
 * Wires the pause popup's switches straight to the saved settings and holds the engine's time
 * scale at 0 from just before it shows until it has hidden. The home button reaches QuitLevel in
 * one of two ways: directly when the warning panel has nothing to warn of, or through a warning
 * that is pushed in this panel's place and calls back.
 */
#include "game/hud/pause/pause_panel.h"

#include "engine/core/time.h"
#include "game/data/data_manager.h"
#include "game/hud/main_screen.h"
#include "game/hud/pause/level_quit.h"
#include "game/hud/warning/warning_panel.h"
#include "game/hud/widgets/switch_toggle.h"

namespace Game {

void PausePanel::Init() {
    AnimatedPanelController::Init();
    const SettingsData& settings = DataManager::Local().SettingsModel().Data();
    // The saved state goes in before the callback is handed over, so filling in a switch does not
    // write the setting back.
    _musicSwitchToggle->SetOn(settings.isMusicEnabled);
    _musicSwitchToggle->Initialize([this](bool isOn) { OnMusicSwitchToggledCallback(isOn); });
    _soundSwitchToggle->SetOn(settings.isSFXEnabled);
    _soundSwitchToggle->Initialize([this](bool isOn) { OnSoundSwitchToggledCallback(isOn); });
    _vibrateSwitchToggle->SetOn(settings.isVibrationEnabled);
    _vibrateSwitchToggle->Initialize([this](bool isOn) { OnVibrationwitchToggledCallback(isOn); });
    _resumeButton->onClick.Add(this, &PausePanel::OnResumeButtonClicked);
    _homeButton->onClick.Add(this, &PausePanel::OnHomeButtonClicked);
}

void PausePanel::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    Engine::Time::SetScale(0);
}

void PausePanel::AfterHiding() {
    AnimatedPanelController::AfterHiding();
    // The scale is still 0 while the panel hides. It then becomes 1 outright, whatever it was
    // before the pause.
    Engine::Time::SetScale(1);
}

void PausePanel::OnMusicSwitchToggledCallback(bool isOn) {
    DataManager::Local().SettingsModel().EnableMusic(isOn);
}

void PausePanel::OnSoundSwitchToggledCallback(bool isOn) {
    DataManager::Local().SettingsModel().EnableSFX(isOn);
}

void PausePanel::OnVibrationwitchToggledCallback(bool isOn) {
    DataManager::Local().SettingsModel().SwitchVibration(isOn);
}

void PausePanel::OnResumeButtonClicked() {
    Back();
}

void PausePanel::OnHomeButtonClicked() {
    if (!_warningPanel.Get()->HasWarningToShow()) return QuitLevel();
    const auto warning =
        Quendel::PanelRoot::PushOuterPanel<MainScreen>(_warningPanel.Get(), Quendel::PushMode::Replacement, false);
    // Without a warning nothing is charged, since the quit then waits for a confirmation that
    // cannot come.
    if (!warning) return;
    // Resuming goes back to the running level, not to this panel.
    warning->Init("Quit Level", Engine::WhileAlive(this, [this] { QuitLevel(); }),
                  Engine::WhileAlive(warning.Get(), [warning] { warning->Back(); }));
}

void PausePanel::QuitLevel() {
    const float seconds = LevelQuit::Surrender();
    // The streak is reset here and not in Surrender, because QuitPanel shares that call and keeps
    // the streak.
    DataManager::Local().ResetWinStreakPoint();
    // The warning, when there was one, is on top by now, and is what this closes; else this panel closes.
    Back();
    // The seconds travel in a local, so nothing after Back reads this panel.
    LevelQuit::LeaveForHome(seconds);
}

}  // namespace Game
