/*
 * Runs the invitation popup, which has two faces: Join with the time left in the window, or OK
 * with the wait for the next round. UpdateMessage picks the face from newRoundCountdown and
 * measures m_duration against the local clock. IE_Timer, started whenever the component is
 * enabled, rewrites the label of the visible face and lowers m_duration once a second.
 */
#include "game/home/win_streak/popup_win_streak_race_start.h"

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "framework/ui/buttons/just_button.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/level/game_director.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"
#include "game/liveops/local_time.h"

namespace Game {
namespace {

WinStreakRaceData& Race() {
    return DataManager::Local().CompetitionData().winStreakRace;
}

}  // namespace

void PopupWinStreakRaceStart::Init() {
    m_btnJoin->onClick.Add(this, &PopupWinStreakRaceStart::OnJoin);
    // OK shares the back button's handler, so leaving this way is tracked as a close too.
    m_btnOk->onClick.Add(this, &PopupWinStreakRaceStart::BtnBack_Pressed);
    m_txtGrandPrize->SetText(Engine::ToText(ABTestManager::Instance().LavaQuestRewards().Value()));
}

void PopupWinStreakRaceStart::OnJoin() {
    // The popup closes first, and the race panel's flow is started on the home panel, so it does
    // not depend on a popup that is going away. Without a home panel the popup just closes.
    Back();
    if (PanelHome* home = HomeUIRoot::PanelHome()) {
        home->StartFlow(Engine::IgnoreResult(home->ShowPanelWinStreakRace("PopupWinStreakRaceStart", false)));
    }
}

void PopupWinStreakRaceStart::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    UpdateMessage();
}

void PopupWinStreakRaceStart::AfterShowing() {
    if (GameDirector::IsInAutoPlayMode()) m_btnJoin->onClick.Raise();
    // The first argument is true when no wait is pending, that is, when the race can be joined.
    DataManager::Local().CompetitionModel().TrackWinStreakRaceImpression(Race().newRoundCountdown <= 0, "_home");
}

void PopupWinStreakRaceStart::BtnBack_Pressed() {
    AnimatedPanelController::BtnBack_Pressed();
    DataManager::Local().CompetitionModel().TrackWinStreakRaceClosed();
}

void PopupWinStreakRaceStart::OnEnable() {
    AnimatedPanelController::OnEnable();
    StartRoutine(IE_Timer());
}

void PopupWinStreakRaceStart::OnFocus(bool focused) {
    // IE_Timer subtracts one per tick from its own copy, so time that passed without ticks is made
    // up here from the clock.
    if (focused) UpdateMessage();
}

void PopupWinStreakRaceStart::UpdateMessage() {
    const WinStreakRaceData& race = Race();
    // The window is kept in local seconds, so it is measured against the local clock.
    m_duration = race.endAt - LocalTime::Timestamp();
    // A countdown above zero means the next round is not open yet; zero or less shows the Join
    // face.
    const bool waiting = race.newRoundCountdown > 0;
    m_wait->SetActive(waiting);
    m_ready->SetActive(!waiting);
    if (!waiting) return;
    const auto state = race.State();
    // Having ended is not enough, the goal must be reached as well. With a goal of 7, a score of 7
    // is a win and 6 a failure.
    const bool won = (state == WinStreakRaceData::State_::Finished || state == WinStreakRaceData::State_::Rewarded) &&
                     race.score >= race.goal;
    m_txtNewRoundMessage->SetText(won ? "You won! Try again in:" : "You failed! Try again in:");
    m_txtNewRoundTime->SetText(Quendel::TimeHelper::FormatDHMs(race.newRoundCountdown, 2));
}

Engine::Task<> PopupWinStreakRaceStart::IE_Timer() {
    while (true) {
        if (m_duration < 1) {
            UpdateMessage();
            co_return;
        }
        // The wait is read afresh from the race data on each tick, while the end time below comes
        // from m_duration.
        if (m_wait->IsActive())
            m_txtNewRoundTime->SetText(Quendel::TimeHelper::FormatDHMs(Race().newRoundCountdown, 2));
        if (m_ready->IsActive()) m_txtEndTime->SetText(Quendel::TimeHelper::FormatDHMs(m_duration, 2));
        --m_duration;
        co_await Engine::Delay(1);
    }
}

}  // namespace Game
