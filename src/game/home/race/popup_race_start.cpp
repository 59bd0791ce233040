/*
 * Shows the race invitation and keeps its countdown running. UpdateMessage recomputes the time
 * left and picks the text, before each showing and whenever focus returns, while the routine
 * started in OnEnable counts the same m_duration down between those moments. Joining closes the
 * popup and hands over to the race panel.
 */
#include "game/home/race/popup_race_start.h"

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "framework/ui/buttons/just_button.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"
#include "game/liveops/local_time.h"

namespace Game {

std::string RaceGoalMessage(int goal) {
    return Engine::Format(
        "Beat {0} levels before others to win the <gradient=\"GoldenVertical\">Grand Prize</gradient>!", goal);
}

void PopupRaceStart::Init() {
    m_btnJoin->onClick.Add(this, &PopupRaceStart::OnJoin);
}

void PopupRaceStart::OnJoin() {
    // The popup closes before the race panel is asked for; with no home panel, joining only closes
    // it.
    Back();
    if (PanelHome* home = HomeUIRoot::PanelHome()) home->ShowPanelRace("PopupRaceStart", false);
}

void PopupRaceStart::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    UpdateMessage();
}

void PopupRaceStart::AfterShowing() {
    DataManager::Local().CompetitionModel().TrackRaceImpression("_home");
}

void PopupRaceStart::BtnBack_Pressed() {
    AnimatedPanelController::BtnBack_Pressed();
    DataManager::Local().CompetitionModel().TrackRaceClosed();
}

void PopupRaceStart::OnEnable() {
    AnimatedPanelController::OnEnable();
    StartRoutine(IE_Timer());
}

void PopupRaceStart::OnFocus(bool focused) {
    if (focused) UpdateMessage();
}

void PopupRaceStart::UpdateMessage() {
    const RaceData& race = DataManager::Local().CompetitionData().race;
    // The week's end is kept in local seconds, so it is measured against the local clock.
    m_duration = race.endAt - LocalTime::Timestamp();
    m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(std::max(m_duration, 0), 2));
    const RaceRoundData& round = race.round;
    // A place is announced only for a rewarded round with ranks 1 to 3; rank 4, for example, takes
    // the default branch and falls through to the goal of the next round.
    if (round.id != 0 && round.State() == RaceRoundData::State_::Rewarded) {
        switch (round.rank) {
            case 1: return m_txtMessage->SetText("You've won the first place!\nYou can start a new Grand Prix!");
            case 2: return m_txtMessage->SetText("You've won the second place!\nYou can start a new Grand Prix!");
            case 3: return m_txtMessage->SetText("You've won the third place!\nYou can start a new Grand Prix!");
            default: break;
        }
    }
    m_txtMessage->SetText(RaceGoalMessage(DataManager::Local().CompetitionModel().GetNextRoundTarget()));
}

Engine::Task<> PopupRaceStart::IE_Timer() {
    while (true) {
        // The loop goes on at zero instead of ending, so a later UpdateMessage that sets a
        // positive duration is counted down again without a new routine.
        if (m_duration > 0) {
            m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(m_duration, 2));
            --m_duration;
        }
        co_await Engine::Delay(1);
    }
}

}  // namespace Game
