/*
 * Shows the current race round and settles it. Refresh hands the records to the lanes and picks
 * the message by the round's state. While the round is racing, a routine started in OnEnable
 * updates the countdown, and it calls Refresh once the state changes. ClaimRewards closes the
 * panel, claims from the model and opens the chest, and the start popup follows when the chest
 * hides.
 */
#include "game/home/race/panel_race.h"

#include <memory>

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "framework/ui/buttons/just_button.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/chests/popup_reward_chest.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/home/popups/popup_introduction.h"
#include "game/home/race/race_lane_ui.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

// Refers to the live record and is called anew at each use, so a state changed by a claim or by a
// new round is seen at once.
RaceRoundData& Round() {
    return DataManager::Local().CompetitionData().race.round;
}

void ShowRaceStart() {
    // Does nothing when the home panel is gone.
    if (PanelHome* home = HomeUIRoot::PanelHome()) home->ShowPopupRaceStart(false);
}

}  // namespace

void PanelRace::Init() {
    m_btnInfo->onClick.Add(this, &PanelRace::ShowIntroduction);
}

void PanelRace::Refresh() {
    auto board = DataManager::Local().CompetitionModel().GetRaceRecords();
    const RaceRoundData& round = Round();
    if (board) {
        // Stops at the shorter of the two lists: surplus records are dropped, and surplus lanes
        // keep what they showed.
        for (size_t i = 0; i < board->records.size() && i < m_lanes.size(); ++i) {
            m_lanes[i]->Init(board->records[i], round.goal);
        }
    }
    using State = RaceRoundData::State_;
    switch (Round().State()) {
        case State::Finished:
        case State::Rewarded:
            // Without a board the rank is unknown, and the message falls to the second text.
            m_txtMessage->SetText(board && board->myRecord.Rank() == 1
                                      ? "Congratulations! You've claimed first place and won a reward!"
                                      : "The race has finished! Take the lead and win next time!");
            break;
        case State::Racing:
            m_txtMessage->SetText(Engine::Format(
                "Beat {0} levels before others to win the <gradient=\"GoldenVertical\">Grand Prize</gradient>!",
                Round().goal));
            break;
        case State::None:
            m_txtMessage->SetText(
                "Beat the levels before others to win the <gradient=\"GoldenVertical\">Grand Prize</gradient>!");
            break;
    }
}

void PanelRace::BeforeShowing() {
    if (ParentPanel() != nullptr) Refresh();
}

void PanelRace::AfterShowing() {
    DataManager::Local().CompetitionModel().TrackRaceImpression("_home");
}

void PanelRace::OnEnable() {
    PanelController::OnEnable();
    const bool racing = Round().State() == RaceRoundData::State_::Racing;
    // A round that ended while the panel was closed has no timer routine to hide the group, which would still show
    // the time of the last opening.
    m_txtDuration->GetNode().Parent()->SetActive(racing);
    if (racing) StartRoutine(IE_RoundTimer());
}

void PanelRace::Back() {
    PanelController::Back();
    // Closing a settled round leads on to the start popup. ClaimRewards relies on this check
    // failing, as it calls Back before the claim.
    if (Round().State() == RaceRoundData::State_::Rewarded) ShowRaceStart();
}

void PanelRace::BtnBack_Pressed() {
    PanelController::BtnBack_Pressed();
    // Tracked on the button's path and not in Back, so the close made by ClaimRewards is not
    // reported here.
    DataManager::Local().CompetitionModel().TrackRaceClosed();
}

void PanelRace::ClaimRewards(int round, int rank, LeaderboardRecordData record) {
    // Closed first, while the round is still unsettled, so that no start popup opens yet.
    Back();
    CompetitionModel& model = DataManager::Local().CompetitionModel();
    const std::vector<RewardConfig> rewards = model.ClaimRaceReward(round, record.Rank());
    if (PanelHome* home = HomeUIRoot::PanelHome()) {
        const Engine::Ref<PopupRewardChest> chest = home->ShowPopupRewardChest(rank, rewards);
        // With no chest popup there is no hiding to wait for, and the start popup is not opened
        // from here.
        if (chest) {
            // Once: the popup is reused by other openers.
            auto listener = std::make_shared<Engine::ListenerId>();
            *listener = chest->onDidHide.Add(home, [chest, listener] {
                ShowRaceStart();
                if (chest) chest->onDidHide.Remove(*listener);
            });
        }
    }
    // The steps above run for every rank; only a first place goes on to the reward event.
    if (rank != 1) return;
    const EventProgress progress = model.GetRaceEventDurationAndProgressTime();
    Tracker::LogEventLiveOpsRewards(rewards, "Race", "_win", Engine::Format("rank_{0}", Round().rank), 0,
                                    float(progress.minutes), progress.progress);
}

Engine::Task<> PanelRace::IE_RoundTimer() {
    Engine::Node& group = *m_txtDuration->GetNode().Parent();
    group.SetActive(true);
    while (true) {
        // Checked before each update, so the countdown never shows for a round that has stopped
        // racing. The Refresh then swaps in the result message, and the routine ends until the
        // panel is enabled again.
        if (Round().State() != RaceRoundData::State_::Racing) {
            group.SetActive(false);
            Refresh();
            co_return;
        }
        const int left = Round().Duration();
        m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(left, 2));
        // Ticks each second in the last hour and each minute before it. At 3630 seconds left the
        // next update comes at about 3570, and from then on they come every second. A change of
        // state is also noticed only at a tick, so up to a minute late.
        co_await Engine::Delay(left < 3600 ? 1.0f : 60.0f);
    }
}

void PanelRace::ShowIntroduction() {
    PushPanelToTop(m_popupRaceIntro.Get(), true);
}

}  // namespace Game
