/*
 * Plays the race board: a showing takes the records from the competition model, draws opponents,
 * stands everyone at the last step already shown and moves them up row by row to the current one.
 * The step shown so far is kept in the race data as processedScore, so it outlasts a showing, and
 * EndRun settles the run only when the replay has caught up. BeforeShowing must fill the records
 * and avatars first, since the routines that AfterShowing starts walk them. Replay and tutorial
 * each hold a flag of their own, and the board is locked while either is set.
 */
#include "game/home/win_streak/panel_win_streak_race.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "framework/helpers/list_pool.h"
#include "framework/ui/buttons/just_button.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/popups/popup_introduction.h"
#include "game/home/top/avatar_view.h"
#include "game/home/win_streak/popup_win_streak_race_reward.h"
#include "game/home/win_streak/sink_avatar.h"
#include "game/home/win_streak/win_streak_race_spots.h"
#include "game/level/game_director.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/competition_model.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

namespace Pool = Quendel::ComponentExtension;

constexpr float kStartDelay = 0.5f;
// Both the gap between two avatars' starts and the interval at which the replay looks whether the
// pools are done.
constexpr float kAvatarInterval = 0.1f;
constexpr float kJumpSeconds = 0.5f;
// How high an avatar hops from one stone to the next, in canvas units.
constexpr float kJumpPower = 60;

Feature_EVENTS_TRACK LavaQuestRecord(Feature_EVENTS_TRACK::ACTION_NAME action) {
    Feature_EVENTS_TRACK record;
    record.action_name = action;
    record.event_liveops_name = "LavaQuest";
    record.attempt_number = DataManager::Local().PlayerData().GetLiveOpsAttemptNumber(LiveOpsType::LavaQuest);
    return record;
}

}  // namespace

// A reference into the player's race data, not a copy: advancing processedScore or setting
// completedTut through it changes the race itself.
WinStreakRaceData& PanelWinStreakRace::Race() {
    return DataManager::Local().CompetitionData().winStreakRace;
}

void PanelWinStreakRace::Init() {
    m_btnInfo->onClick.Add(this, &PanelWinStreakRace::ShowIntroduction);
    m_btnNextTutorial->onClick.Add(this, &PanelWinStreakRace::OnNextTutorial);
    for (const auto& sink : m_sinkAvatars)
        sink->GetNode().SetActive(false);
}

void PanelWinStreakRace::BeforeShowing() {
    _animating = _tutoring = false;
    UpdateLock();
    // A showing that was left in mid-sink must not leave a pool up for the next one to wait on.
    for (const auto& sink : m_sinkAvatars)
        sink->GetNode().SetActive(false);
    if (m_tutorial) m_tutorial->SetActive(false);

    auto board = DataManager::Local().CompetitionModel().GetWinStreakRaceRecords();
    if (!board) return;
    m_myRecord = board->myRecord;
    m_allRecords = std::move(board->records);
    ChooseRecords();

    const WinStreakRaceData& race = Race();
    m_txtLevel->SetText(Engine::Format("{0}/{1}", race.step, race.goal));
    // Counted at the step shown so far, not the current one, so that the number falls along with
    // the replay. With processedScore 2 and step 4 it starts at those who reached 2, then goes to
    // 3 and 4.
    m_txtPlayerCount->SetText(Engine::ToText(CountRecordsAtLeast(race.processedScore)));
    m_txtGrandPrize->SetText(Engine::ToText(ABTestManager::Instance().LavaQuestRewards().Value()));
    SetPlayerSpots(race.processedScore);
    // Only the good case is set here. A run that has just been lost keeps its text until EndRun
    // changes it, so the player sees the fall before reading of it.
    if (race.score >= race.step) {
        m_goOn->SetActive(true);
        m_failed->SetActive(false);
    }
}

// Takes one random record from each score group in turn, so that the board shows a spread of
// scores rather than the biggest group. With 4 records at score 5, 2 at 3 and 10 at 1, the rounds
// bring 3, 3, 2 and 1 records: four 5s, two 3s and three 1s.
void PanelWinStreakRace::ChooseRecords() {
    // Scores in the order in which they first occur, best first.
    std::vector<std::pair<int, std::vector<LeaderboardRecordData>>> groups;
    for (const auto& record : m_allRecords) {
        if (record.IsMyRecord()) continue;
        auto group = std::ranges::find(groups, record.Score(), &decltype(groups)::value_type::first);
        if (group == groups.end()) group = groups.insert(groups.end(), {record.Score(), {}});
        group->second.push_back(record);
    }

    // The same race always draws the same opponents. A generator of its own keeps the shared one's draws untouched.
    Engine::RandomGenerator random(Race().randomSeed);
    std::vector<LeaderboardRecordData> chosen;
    // Ends the loop when a round finds all groups empty, as happens with fewer than nine
    // opponents.
    bool took = true;
    while (std::ssize(chosen) < kBoardOpponents && took) {
        took = false;
        for (auto& [score, records] : groups) {
            if (records.empty()) continue;
            const auto at = records.begin() + std::ptrdiff_t(random.Index(records.size()));
            chosen.push_back(*at);
            records.erase(at);
            took = true;
            if (std::ssize(chosen) >= kBoardOpponents) break;
        }
    }
    std::ranges::stable_sort(chosen, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    // Put in after the sort, so that the player is first whatever the score and gets spot 0 of a
    // row.
    chosen.insert(chosen.begin(), m_myRecord);
    m_selectedRecords = std::move(chosen);
}

int PanelWinStreakRace::CountRecordsAtLeast(int score) const {
    return int(std::ranges::count_if(m_allRecords, [score](const auto& record) { return record.Score() >= score; }));
}

void PanelWinStreakRace::SetPlayerSpots(int score) {
    Pool::Free(m_playerAvatars);
    for (int i = 0; i < std::ssize(m_rtLevels); ++i) {
        // The first and the last row stay in view at any score. With eight rows and score 3, only
        // rows 1 and 2 are hidden.
        const bool shown = i >= score || i == 0 || i == std::ssize(m_rtLevels) - 1;
        m_rtLevels[size_t(i)]->GetNode().SetActive(shown);
    }
    if (score < 0 || score >= std::ssize(m_rtLevels)) return;

    const auto& spots = m_rtLevels[size_t(score)]->Spots();
    Engine::Node* parent = m_playerAvatars.at(0)->GetNode().Parent();
    size_t k = 0;
    for (const auto& record : m_selectedRecords) {
        AvatarView& avatar = Pool::Obtain(m_playerAvatars, parent);
        // The spot index moves on only for those placed, so the row fills without gaps: at row 3,
        // scores 4, 2 and 4 take spots 0 and 1.
        if (record.Score() < score || k >= spots.size()) continue;
        avatar.Init(record.AvatarFrame(), record.Avatar(), record.Score());
        Engine::Node& node = avatar.GetNode();
        node.SetActive(true);
        node.SetParent(spots[k].Get(), Engine::Keep::Local);
        node.SetLocalPosition(Engine::Vec3(0));
        ++k;
    }
}

std::vector<Engine::Ref<SinkAvatar>> PanelWinStreakRace::GetRandomSinkSpots(Engine::Vec3 position, int number) const {
    std::vector<Engine::Ref<SinkAvatar>> sinks = m_sinkAvatars;
    std::erase_if(sinks, [](const auto& sink) { return !sink; });
    const auto distance = [position](const Engine::Ref<SinkAvatar>& sink) {
        return glm::distance(sink->GetNode().Position(), position);
    };
    std::ranges::stable_sort(sinks, {}, distance);
    // A negative number gives none, and one beyond the pools gives all there are; AnimateOne copes
    // with too few.
    sinks.resize(std::min(sinks.size(), size_t(std::max(number, 0))));
    return sinks;
}

void PanelWinStreakRace::AfterShowing() {
    if (m_allRecords.empty()) return;
    StartRoutine(IE_AnimateSteps());
    StartRoutine(IE_Countdown());
    if (!Race().completedTut) StartRoutine(IE_Tutorial());
    DataManager::Local().CompetitionModel().TrackWinStreakRaceImpression(true, "_home");
}

void PanelWinStreakRace::BtnBack_Pressed() {
    PanelController::BtnBack_Pressed();
    DataManager::Local().CompetitionModel().TrackWinStreakRaceClosed();
}

// The step animation and the tutorial run side by side; the board stays locked until both are over.
void PanelWinStreakRace::UpdateLock() {
    Lock(_animating || _tutoring);
}

Engine::Task<> PanelWinStreakRace::IE_AnimateSteps() {
    _animating = true;
    UpdateLock();
    co_await Engine::Delay(kStartDelay);

    // The second condition keeps row + 1 a valid index: with eight rows the last move is from row
    // 6 to row 7.
    while (Race().processedScore < Race().step && Race().processedScore + 1 < std::ssize(m_rtLevels)) {
        const int row = Race().processedScore;
        // An avatar whose score equals the row falls at this step, so this is how many pools to
        // ask for.
        const int ending = int(std::ranges::count_if(
            m_playerAvatars, [row](const auto& avatar) { return avatar && avatar->Score() == row; }));
        const auto& nextSpots = m_rtLevels[size_t(row + 1)]->Spots();
        auto sinks = GetRandomSinkSpots(nextSpots.at(0)->Position(), ending);
        size_t sinkIndex = 0;
        int fromSpot = 0;
        int toSpot = 0;

        // The pool can change while we wait, so walk a copy.
        const auto avatars = m_playerAvatars;
        for (const auto& avatar : avatars) {
            if (!avatar || !avatar->GetNode().IsActive()) continue;
            // True also for those about to fall; only avatars that were out before this row, which
            // are just hidden, cost no pause.
            const bool goesOn = avatar->Score() >= row;
            AnimateOne(*avatar, row, fromSpot, toSpot, sinks, sinkIndex);
            if (goesOn) co_await Engine::Delay(kAvatarInterval);
        }

        // Counted as shown before the wait below, so that a board closed in mid-sink does not
        // replay this row.
        ++Race().processedScore;
        m_txtPlayerCount->SetText(Engine::ToText(CountRecordsAtLeast(Race().processedScore)));
        // GetRandomSinkSpots does not ask whether a pool is busy, so the next row must not start
        // until all are free again.
        while (
            std::ranges::any_of(m_sinkAvatars, [](const auto& sink) { return sink && sink->GetNode().IsActive(); })) {
            co_await Engine::Delay(kAvatarInterval);
        }
    }

    _animating = false;
    UpdateLock();
    // Reached also when there was no step to replay. A race already paid is left alone, so the
    // prize is not claimed again.
    if (Race().State() != WinStreakRaceData::State_::Rewarded) EndRun();
    if (GameDirector::IsInAutoPlayMode()) Back();
}

// Compares the score with the row: at row 3 a score of 2 is hidden, 3 falls into a pool and 5 hops
// on. The indices are shared by all avatars of one step, and toSpot counts only those who hop, so
// the survivors close up: if the one on spot 1 falls, the one on spot 2 lands on spot 1.
void PanelWinStreakRace::AnimateOne(AvatarView& avatar, int row, int& fromSpot, int& toSpot,
                                    std::vector<Engine::Ref<SinkAvatar>>& sinks, size_t& sinkIndex) {
    Engine::Node& node = avatar.GetNode();
    const auto& here = m_rtLevels[size_t(row)]->Spots();
    const auto& next = m_rtLevels[size_t(row + 1)]->Spots();
    if (avatar.Score() < row) {
        node.SetActive(false);
        return;
    }
    if (size_t(fromSpot) < here.size()) {
        node.SetParent(here[size_t(fromSpot)].Get(), Engine::Keep::Local);
        node.SetLocalPosition(Engine::Vec3(0));
    }
    ++fromSpot;

    if (avatar.Score() > row) {
        if (size_t(toSpot) >= next.size()) return;
        Engine::Node& spot = *next[size_t(toSpot++)];
        // Taking the new parent while keeping the world position leaves the avatar where it is on
        // screen, so the hop starts from its old stone.
        node.SetParent(&spot, Engine::Keep::World);
        Engine::Tweens::Jump(node, spot.Position(), kJumpPower, 1, kJumpSeconds).SetEase(Engine::Ease::OutQuad);
        return;
    }

    // The run ended at this step: into the lava.
    if (sinkIndex >= sinks.size()) {
        node.SetActive(false);
        return;
    }
    const Engine::Ref<SinkAvatar> sink = sinks[sinkIndex++];
    // Active from the start of the hop, not from the landing: the replay looks for active pools
    // 0.1 s later, while the hop takes 0.5 s.
    sink->GetNode().SetActive(true);
    // The callbacks run after this method has returned, so they hold refs and test them before
    // use.
    const Engine::Ref<AvatarView> landed(&avatar);
    const Engine::Ref<PanelWinStreakRace> panel(this);
    Engine::Tweens::Jump(node, sink->GetNode().Position(), kJumpPower, 1, kJumpSeconds)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([landed, sink, panel] {
            if (!landed || !sink) return;
            Engine::Node& who = landed->GetNode();
            who.SetPosition(sink->GetNode().Position());
            who.SetParent(&sink->Holder(), Engine::Keep::World);
            sink->Sink([landed, panel] {
                if (!landed || !panel) return;
                // Taken off the pool's holder before hiding, so that it does not come up again
                // with the pool's next victim.
                landed->GetNode().SetParent(&panel->GetNode(), Engine::Keep::World);
                landed->GetNode().SetActive(false);
            });
        });
}

// Sorts the run by the player's score. With step 4 and goal 7, a score of 3 is lost and 4 is still
// in the run, which changes nothing here; only a score of 7 claims the prize.
void PanelWinStreakRace::EndRun() {
    const WinStreakRaceData& race = Race();
    const int reached = m_myRecord.Score();
    CompetitionModel& model = DataManager::Local().CompetitionModel();
    if (reached < race.step) {
        m_goOn->SetActive(false);
        m_failed->SetActive(true);
        model.LoseWinStreakRaceReward();
        return;
    }
    if (reached < race.goal) return;

    WinStreakRacePrize prize = model.ClaimWinStreakRaceReward();
    if (prize.winners.empty()) return;
    const Engine::Ref<PopupWinStreakRaceReward> popup = PushPanelToTop(m_popupWinStreakRaceReward.Get(), false);
    // The prize is already claimed at this point, so the coin refresh and the tracking below go on
    // even without a popup.
    if (popup) {
        popup->onDidHide.Add(this, &PanelWinStreakRace::OnRewardPopupHidden);
        popup->Init(prize.share, prize.winners);
    }
    Quendel::EventDispatcher::Raise(RefreshCurrencyViewEvent{{IDs::Currency::c_Coin}});

    const EventProgress progress = model.GetWinStreakRaceEventDurationAndProgressTime();
    Feature_EVENTS_TRACK record = LavaQuestRecord(Feature_EVENTS_TRACK::ACTION_NAME::_claim_reward);
    record.event_duration = progress.minutes;
    record.progress_time = progress.progress;
    record.reward_amount = prize.share;
    record.reward_value = prize.share;
    record.placement = "_win";
    record.placement_id = "_win";
    record.reward_name = "c_Coin";
    Tracker::LogEventLiveOps(std::move(record));
}

void PanelWinStreakRace::OnRewardPopupHidden() {
    // The board may have been closed before the popup has hidden; Back is only for a board still
    // on screen.
    if (Displayed()) Back();
}

Engine::Task<> PanelWinStreakRace::IE_Tutorial() {
    _tutoring = true;
    UpdateLock();
    m_tutorial->SetActive(true);
    Engine::CanvasGroup& group = *m_tutorial->Get<Engine::CanvasGroup>();
    group.SetAlpha(0);
    // Invisible for 0.85 s, then faded in over 0.15 s, so the tutorial stands fully there after
    // one second.
    Engine::Tweens::Fade(group, 1, 0.15f).SetDelay(0.85f);

    for (size_t i = 0; i < m_tutAvatars.size() && i < m_selectedRecords.size(); ++i) {
        const auto& record = m_selectedRecords[i];
        m_tutAvatars[i]->Init(record.AvatarFrame(), record.Avatar(), record.Score());
    }
    for (const auto& step : m_steps)
        step->SetActive(false);
    for (const auto& step : m_steps) {
        step->SetActive(true);
        // Set anew for each page and cleared by the Next button, so one tap turns one page.
        _waitTutorial = true;
        co_await Engine::Until([this] { return !_waitTutorial; });
        step->SetActive(false);
    }

    _tutoring = false;
    UpdateLock();
    m_tutorial->SetActive(false);
    // Set only after the last page, so a tutorial cut short begins again at the first page.
    Race().completedTut = true;
}

Engine::Task<> PanelWinStreakRace::IE_Countdown() {
    while (Race().GetEndCountdown() > 0) {
        const float left = Race().GetEndCountdown();
        m_txtDuration->SetText(Quendel::TimeHelper::FormatDHMs(left, 2));
        // Each second in the last hour, else once a minute: at 3630 seconds left the next look
        // comes at about 3570, and from there the text ticks by seconds. At zero the loop ends and
        // the last text stays.
        co_await Engine::Delay(left < 3600 ? 1.0f : 60.0f);
    }
}

void PanelWinStreakRace::ShowIntroduction() {
    PushPanelToTop(m_popupWinStreakRaceInfo.Get(), true);
}

}  // namespace Game
