// The daily win-streak race: seven wins in a row share a prize with the opponents who get there too.
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/liveops/competition/competition_model.h"
#include "game/liveops/competition/opponents.h"
#include "game/liveops/local_time.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

using Action = Feature_EVENTS_TRACK::ACTION_NAME;
using State = WinStreakRaceData::State_;
using Engine::SaturatingAdd;

constexpr int kFewestBotWinners = 8;
constexpr int kMostBotWinners = 12;
constexpr float kFixedPrize = 10000;

RewardConfig Coins(int amount) {
    return {IDs::RwType::r_Currency, IDs::c_Coin, amount};
}

}  // namespace

// Keeps the saved race while its window is open. Once endAt is reached the whole record is
// replaced, so the day's count of rounds goes back to 0, unless a won prize is still unpaid.
void CompetitionModel::LoadWinStreakRace() {
    if (!DataManager::Local().IsWinStreakRaceActive()) return;
    WinStreakRaceData& race = data->winStreakRace;
    const int now = LocalTime::Timestamp();
    // A race won as its day ends keeps the day until its prize is paid.
    const bool owesPrize = race.goal > 0 && race.Won() && race.State() != State::Rewarded;
    // The test on goal in owesPrize matters here: a race that never started has score 0 and goal
    // 0, for which Won() is true, and without the test its day would never be replaced.
    if (Quendel::TimeHelper::HasReached(now, race.endAt) && !owesPrize) {
        race = {};
        // Local midnight of today. With now at 200000, the remainder by 86400 is 27200, so the day
        // starts at 172800.
        race.startAt = now - Engine::FloorMod(now, TimeConstant::SECOND_OF_DAY);
        race.endAt = SaturatingAdd(race.startAt, WIN_STREAK_RACE_DURATION);
        race.randomSeed = Opponents::DrawSeed();
    }
    m_winStreakRaceBotRecords.clear();
    // The clock is not saved, and the reset above wipes it too, so it is started after both.
    race.SetStartTimestamp(now);
    // AddWinStreakRaceScore caps the score at the goal, so equality is enough to find a full
    // streak that is still marked as competing.
    if (race.State() == State::Competing && race.score == race.goal) race.SetState(State::Finished);
}

void CompetitionModel::StartNewWinStreakRace() {
    WinStreakRaceData& race = data->winStreakRace;
    // This must come before the fields are set: a new day replaces the whole record, and the round
    // counted below is then the first of that day.
    if (Quendel::TimeHelper::HasReached(LocalTime::Timestamp(), race.endAt)) LoadWinStreakRace();

    race.SetState(State::Competing);
    race.score = 0;
    race.processedScore = 0;
    race.step = 0;
    race.newRoundCountdown = 0;
    // Each attempt draws its own seed and so meets other opponents, even within one day.
    race.randomSeed = Opponents::DrawSeed();
    race.goal = WIN_STREAK_RACE_GOAL;
    race.round = SaturatingAdd(race.round, 1);
    // The cached rows were made from the old seed and goal.
    m_winStreakRaceBotRecords.clear();
    DataManager::Local().PlayerData().AddLiveOpsAttemptNumber(LiveOpsType::LavaQuest);
    DispatchEvent(WinStreakRaceUpdatedEvent{});
}

// Counts one finished level. A win adds to the streak, and the first loss ends the attempt: two
// wins and a loss leave score 2 and step 3.
void CompetitionModel::AddWinStreakRaceScore(bool win) {
    WinStreakRaceData& race = data->winStreakRace;
    if (race.State() != State::Competing) return;
    // Sent before the step is counted, so the first level of an attempt is reported with
    // placement_id 0.
    TrackWinStreakRaceStep();
    race.step = SaturatingAdd(race.step, 1);
    if (win) {
        race.score = std::min(SaturatingAdd(race.score, 1), race.goal);
        if (race.Won()) race.SetState(State::Finished);
        // The table is not needed here. The call is made because it stores the player's new rank
        // in the race.
        GetWinStreakRaceRecords();
    } else {
        // After a loss the wait starts at once; after a win it starts when the race is closed.
        race.newRoundCountdown = WIN_STREAK_RACE_COUNTDOWN;
        race.SetState(State::Finished);
    }
    DispatchEvent(WinStreakRaceUpdatedEvent{});
}

// Builds the table from the cached opponents and a fresh row for the player, and saves the
// player's rank on the way. None while the race is not active.
std::optional<Leaderboard> CompetitionModel::GetWinStreakRaceRecords() {
    if (!DataManager::Local().IsWinStreakRaceActive()) return std::nullopt;
    if (m_winStreakRaceBotRecords.empty()) m_winStreakRaceBotRecords = CreateWinStreakRaceBotRecords();

    const PlayerData& player = DataManager::Local().PlayerData();
    std::vector<LeaderboardRecordData> rows = m_winStreakRaceBotRecords;
    // The player's row goes in last and the opponents carry no update time, so RankRows puts the
    // player behind every opponent with the same score. With nine opponents at the goal, a player
    // who gets there is tenth. The reference holds because nothing is added to the rows
    // afterwards.
    LeaderboardRecordData& mine = rows.emplace_back(MakePlayerRow(data->winStreakRace.score));
    mine.SetAvatar(player.avatar);
    mine.SetAvatarFrame(player.avatarFrame);
    RankRows(rows);
    data->winStreakRace.UpdateRank(mine.Rank());

    // Braced values are evaluated from left to right, so the player's row is read before the rows
    // are moved away.
    Leaderboard table{mine, std::move(rows)};
    std::ranges::sort(table.records, {}, &LeaderboardRecordData::Rank);
    return table;
}

// The same seed and goal give the same scores, which is why the rows are cached but not saved. The
// order of the draws is part of that: an extra or moved draw changes the opponents of races
// already under way.
std::vector<LeaderboardRecordData> CompetitionModel::CreateWinStreakRaceBotRecords() const {
    const WinStreakRaceData& race = data->winStreakRace;
    Opponents opponents(race.randomSeed);
    // The upper bound is exclusive, hence the + 1: 8 to 12 opponents reach the goal.
    const int winners = opponents.Random().Range(kFewestBotWinners, kMostBotWinners + 1);

    std::vector<LeaderboardRecordData> rows;
    for (int i = 0; i < WIN_STREAK_RACE_BOTS; ++i) {
        LeaderboardRecordData& row = rows.emplace_back(opponents.Next());
        // The first opponents are the winners, and their score takes no draw. The others stay
        // below the goal: from 1 to 6 when it is 7.
        row.SetScore(i < winners ? race.goal : opponents.Random().Range(1, race.goal));
    }
    return rows;
}

WinStreakRacePrize CompetitionModel::ClaimWinStreakRaceReward() {
    std::vector<LeaderboardRecordData> winners = WinStreakRaceWinners();
    // Also keeps the division below from dividing by zero. The list is empty when the race is not
    // active.
    if (winners.empty()) return {};
    // Whole coins only, and the remainder is dropped: 10000 among 9 winners is 1111 each.
    const int share = ABTestManager::Instance().LavaQuestRewards().Value() / int(winners.size());
    DataManager::Local().RewardModel().ClaimRewards("win_streak_race", {Coins(share)});
    CloseWinStreakRace();
    // Raised after the race is closed, so that listeners find it in its final state.
    DispatchEvent(WinStreakRaceUpdatedEvent{});
    return {share, std::move(winners)};
}

// Ends a race without paying anything, and raises no event.
void CompetitionModel::LoseWinStreakRaceReward() {
    CloseWinStreakRace();
}

std::optional<RewardConfig> CompetitionModel::GetWinStreakRaceRewards() {
    if (!data->winStreakRace.Won()) return std::nullopt;
    const size_t winners = WinStreakRaceWinners().size();
    if (winners == 0) return std::nullopt;
    return Coins(Engine::RoundToInt(kFixedPrize / float(winners)));
}

void CompetitionModel::UpdateWinStreakRaceTimers(int elapsedSeconds) {
    // Most ticks raise nothing. The event is for a step that reaches an edge of the day or ends
    // the wait for another race.
    if (data->winStreakRace.UpdateTime(float(elapsedSeconds))) DispatchEvent(WinStreakRaceUpdatedEvent{});
}

// A window of 86400 seconds with 21600 left gives 1440 minutes and a progress of 0.75.
EventProgress CompetitionModel::GetWinStreakRaceEventDurationAndProgressTime() const {
    return EventProgress::Of(data->winStreakRace, data->winStreakRace.GetEndCountdown());
}

void CompetitionModel::TrackWinStreakRaceImpression(bool isQualified, std::string_view viewFrom) const {
    Engine::Log::Guarded([&] {
        const WinStreakRaceData& race = Data().winStreakRace;
        // Here the progress is levels finished over the goal, not time: 3 of 7 is about 0.43. The
        // lower limit of 1 avoids a division by zero before the first race has set a goal.
        Tracker::LogEventLiveOps({.action_name = Action::_impression,
                                  .event_liveops_name = LiveOpsType::LavaQuest,
                                  .is_qualified = isQualified,
                                  .view_from = viewFrom,
                                  .progress_time = float(race.step) / float(std::max(race.goal, 1))});
    });
}

void CompetitionModel::TrackWinStreakRaceClosed() const {
    Tracker::LogEventLiveOps(
        {.action_name = Action::_close,
         .event_liveops_name = "LavaQuest",
         .attempt_number = DataManager::Local().PlayerData().GetLiveOpsAttemptNumber(LiveOpsType::LavaQuest)});
}

// Everyone at the goal, the player included. It goes through GetWinStreakRaceRecords, so asking
// for the winners also updates the saved rank.
std::vector<LeaderboardRecordData> CompetitionModel::WinStreakRaceWinners() {
    std::vector<LeaderboardRecordData> rows = GetWinStreakRaceRecords().value_or(Leaderboard()).records;
    std::erase_if(rows, [&](const LeaderboardRecordData& row) { return row.Score() < data->winStreakRace.goal; });
    return rows;
}

// Rewarded means closed, whether or not a prize was paid. It is also what lets LoadWinStreakRace
// replace a won race once its day is over.
void CompetitionModel::CloseWinStreakRace() {
    data->winStreakRace.SetState(State::Rewarded);
    data->winStreakRace.newRoundCountdown = WIN_STREAK_RACE_COUNTDOWN;
}

void CompetitionModel::TrackWinStreakRaceStep() const {
    const EventProgress day = GetWinStreakRaceEventDurationAndProgressTime();
    Tracker::LogEventLiveOps({
        .action_name = Action::_completed_milestone,
        .event_liveops_name = LiveOpsType::LavaQuest,
        .progress_time = day.progress,
        .event_duration = day.minutes,
        .attempt_number = DataManager::Local().PlayerData().GetLiveOpsAttemptNumber(LiveOpsType::LavaQuest),
        .placement = "_step",
        .placement_id = data->winStreakRace.step,
    });
}

}  // namespace Game
