/*
 * Lists the race's participants in rank order and shows either that list or the Join block,
 * depending on the round's state. OnEnable decides whether the strip may show at all, then calls
 * Refresh, which rebuilds the rows and the week's time left, and starts the per-second routine.
 * Regained focus repeats only Refresh. Rows are freed and obtained again through m_records on each
 * refresh.
 */
#include "game/home/race/race_bottom_ui.h"

#include <algorithm>

#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "framework/helpers/list_pool.h"
#include "framework/ui/buttons/just_button.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/home/race/participant_record_ui.h"
#include "game/kit/toast_manager.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"
#include "game/liveops/local_time.h"
#include "game/shell/boot/game_boostrap.h"

namespace Game {
namespace {

namespace Pool = Quendel::ComponentExtension;

}  // namespace

void RaceBottomUI::OnStart() {
    m_btnJoin->onClick.Add(this, &RaceBottomUI::OnJoin);
}

void RaceBottomUI::OnJoin() {
    const auto bootstrap = GameBoostrap::Instance();
    // With no bootstrap instance the online check is skipped and joining goes ahead.
    if (bootstrap && !bootstrap->IsOnline()) {
        ToastManager::Show("Require internet connection!");
        return;
    }
    if (PanelHome* home = HomeUIRoot::PanelHome()) home->ShowPanelRace("RaceBottomUI", false);
}

void RaceBottomUI::OnEnable() {
    // At home the strip stands where any player may look, so it waits for the race to unlock.
    const bool hidden = m_isInGame ? !DataManager::Local().IsRaceInProgress() : !DataManager::Local().IsRaceActive();
    if (hidden) {
        GetNode().SetActive(false);
        return;
    }
    // Refresh comes first because it sets the m_duration that the routine displays.
    Refresh();
    StartRoutine(IE_Timer());
    const Engine::Node* parent = GetNode().Parent();
    const Engine::Node* grandparent = parent != nullptr ? parent->Parent() : nullptr;
    DataManager::Local().CompetitionModel().TrackRaceImpression(grandparent != nullptr ? grandparent->Name() : "");
}

void RaceBottomUI::OnFocus(bool focused) {
    // A strip that hid itself in OnEnable skips the refresh.
    if (focused && GetNode().IsActiveInHierarchy()) Refresh();
}

void RaceBottomUI::Refresh() {
    const RaceData& race = DataManager::Local().CompetitionData().race;
    m_duration = race.endAt - LocalTime::Timestamp();
    // Freed before the board is fetched, so a missing board leaves no stale rows.
    Pool::Free(m_records);

    auto board = DataManager::Local().CompetitionModel().GetRaceRecords();
    if (board) {
        std::vector<LeaderboardRecordData> ranked = board->records;
        // Sorts a copy; racers with equal ranks keep the board's order.
        std::ranges::stable_sort(ranked, {}, &LeaderboardRecordData::Rank);
        for (const auto& record : ranked) {
            ParticipantRecordUI& row = Pool::Obtain(m_records, m_recordsContainer.Get());
            row.GetNode().SetActive(true);
            row.Init(record, record.Id() == board->myRecord.Id());
        }
    }

    using State = RaceRoundData::State_;
    const State state = DataManager::Local().CompetitionData().race.round.State();
    if (m_isInGame) {
        m_joinContainer->SetActive(false);
        m_recordsContainer->SetActive(true);
        return;
    }
    // Finished still shows the list; Join returns only once the round is rewarded.
    m_joinContainer->SetActive(state == State::None || state == State::Rewarded);
    m_recordsContainer->SetActive(state == State::Racing || state == State::Finished);
}

Engine::Task<> RaceBottomUI::IE_Timer() {
    while (true) {
        const RaceRoundData& round = DataManager::Local().CompetitionData().race.round;
        const int seconds = round.State() == RaceRoundData::State_::Racing ? round.Duration() : m_duration;
        m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(seconds, 2));
        // Counts down even while a race's own duration is on display, so the week's figure is
        // current when the round stops racing.
        --m_duration;
        co_await Engine::Delay(1);
    }
}

}  // namespace Game
