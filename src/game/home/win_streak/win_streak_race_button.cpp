/*
 * Keeps the home screen's race button in step with the remote config, the player's level and the
 * state of the race. Refresh sets the whole look: hidden, greyed with an unlock text, or coloured
 * with a status. It runs on enabling and on race and level events, while IE_Timer rewrites just
 * the countdown text in between. A click opens the race panel or the start popup, depending on the
 * state.
 */
#include "game/home/win_streak/win_streak_race_button.h"

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/grey_effect.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "framework/data/web/web_request_helper.h"
#include "game/config/ab_test_manager.h"
#include "game/config/remote/live_ops_operation_config.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/kit/toast_manager.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/local_time.h"

namespace Game {
namespace {

using State = WinStreakRaceData::State_;

// Hands out a reference to the stored race, not a copy, so callers see its current state and
// countdowns.
WinStreakRaceData& Race() {
    return DataManager::Local().CompetitionData().winStreakRace;
}

int CurrentLevel() {
    return DataManager::Local().PlayerData().CurrentLevel;
}

}  // namespace

LiveOpsOperationConfig WinStreakRaceButton::OperationConfig() {
    const auto operations = ABTestManager::Instance().LiveOpsOperation().Value();
    // When the config has no operations value, a default-constructed one stands in, and the
    // enabled flag and both levels come from its defaults.
    return operations ? operations->lavaQuest : LiveOpsOperationConfig();
}

bool WinStreakRaceButton::IsEnabled() const {
    return OperationConfig().enabled;
}

int WinStreakRaceButton::UnlockLevel() const {
    return OperationConfig().unlockLevel;
}

int WinStreakRaceButton::TeaseLevel() const {
    return OperationConfig().teaseLevel;
}

void WinStreakRaceButton::OnStart() {
    TeaseableFeatureButton::OnStart();
    if (CheckUnlockStatus()) m_btnShowPopup->onClick.Add(this, &WinStreakRaceButton::OnClick);
}

void WinStreakRaceButton::OnEnable() {
    TeaseableFeatureButton::OnEnable();
    Quendel::EventDispatcher::AddListener(this, &WinStreakRaceButton::OnWinStreakRaceChanged);
    // The level matters just while the button is locked, so an unlocked one does not listen for
    // it.
    if (CurrentLevel() < UnlockLevel())
        Quendel::EventDispatcher::AddListener(this, &WinStreakRaceButton::OnStageChanged);
    StartRoutine(IE_Timer());
    Refresh();
}

void WinStreakRaceButton::OnDisable() {
    TeaseableFeatureButton::OnDisable();
    Quendel::EventDispatcher::RemoveListener(this, &WinStreakRaceButton::OnWinStreakRaceChanged);
    // Removed without testing the level again: the player may have reached the unlock level since
    // OnEnable, and a test here would then leave the listener behind.
    Quendel::EventDispatcher::RemoveListener(this, &WinStreakRaceButton::OnStageChanged);
}

void WinStreakRaceButton::OnWinStreakRaceChanged(const WinStreakRaceUpdatedEvent& /*event*/) {
    Refresh();
}

void WinStreakRaceButton::OnStageChanged(const LevelChangedEvent& /*event*/) {
    // Acts on the step that unlocks the button. With an unlock level of 20, reaching 19 or 21 does
    // nothing here.
    if (CurrentLevel() == UnlockLevel()) Refresh();
}

void WinStreakRaceButton::Refresh() {
    const LiveOpsOperationConfig config = OperationConfig();
    if (!config.enabled) {
        // A disabled feature hides its node. OnEnable calls Refresh, so the config is looked at
        // again the next time the node is enabled.
        GetNode().SetActive(false);
        return;
    }
    if (CurrentLevel() < config.unlockLevel) {
        if (m_effect) m_effect->LoadPreset("Grayscale");
        m_txtDuration->SetText(Engine::Format("Unlock Lv {0}", config.unlockLevel));
        return;
    }
    // Brings the colours back after the locked look, which is what a level event needs at the
    // moment of unlocking.
    if (m_effect) m_effect->LoadPreset("Default");
    const WinStreakRaceData& race = Race();
    switch (race.State()) {
        case State::Competing:
            m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(race.GetEndCountdown(), 2));
            break;
        case State::Finished: m_txtDuration->SetText("Finished"); break;
        case State::None:
        case State::Rewarded:
            // No race and a rewarded race look alike: the wait for the next round if there is one,
            // otherwise the call to start.
            m_txtDuration->SetText(race.newRoundCountdown > 0
                                       ? Quendel::TimeHelper::FormatDHMs(race.newRoundCountdown, 2)
                                       : std::string("Start"));
            break;
    }
}

void WinStreakRaceButton::OnClick() {
    // Checked before anything opens, so an offline player gets a toast and stays on the home
    // screen.
    if (!Quendel::WebRequestHelper::IsOnline()) {
        ToastManager::Show("Require internet connection!");
        return;
    }
    PanelHome* home = HomeUIRoot::PanelHome();
    if (home == nullptr) return;
    // A race that is running or finished opens its own panel; with none, or one already rewarded,
    // the player gets the start popup.
    switch (Race().State()) {
        case State::Competing:
        case State::Finished:
            home->StartFlow(Engine::IgnoreResult(home->ShowPanelWinStreakRace("WinStreakRaceButton", false)));
            break;
        case State::None:
        case State::Rewarded: home->StartFlow(Engine::IgnoreResult(home->ShowPopupWinStreakRaceStart(false))); break;
    }
}

Engine::Task<> WinStreakRaceButton::IE_Timer() {
    while (true) {
        const WinStreakRaceData& race = Race();
        float wait = 1;
        // A locked button keeps its unlock text.
        const State state = CurrentLevel() < UnlockLevel() ? State::Finished : race.State();
        switch (state) {
            case State::Competing: {
                float left = race.GetEndCountdown();
                // When the race's own countdown is spent, the time left is worked out from the end
                // of the window and the local clock.
                if (left <= 0) left = float(race.endAt - LocalTime::Timestamp());
                m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(left, 2));
                // Ticks each second in the last hour and once a minute before that: 5400 seconds
                // left waits 60, 3599 waits 1.
                wait = left < 3600 ? 1.0f : 60.0f;
                break;
            }
            case State::Finished: break;
            case State::None:
            case State::Rewarded:
                // With no wait pending the label is left as Refresh set it, and the loop looks
                // again after a second.
                if (race.newRoundCountdown > 0) {
                    m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(race.newRoundCountdown, 2));
                    wait = race.newRoundCountdown < 3600 ? 1.0f : 60.0f;
                }
                break;
        }
        co_await Engine::Delay(wait);
    }
}

}  // namespace Game
