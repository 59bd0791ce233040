// The weekly race: rounds against four opponents, of whom only one, the pacer, can reach the goal.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/data/time/time_constant.h"
#include "game/liveops/competition/competition_model.h"
#include "game/liveops/competition/opponents.h"
#include "game/liveops/local_time.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

using Action = Feature_EVENTS_TRACK::ACTION_NAME;
using State = RaceRoundData::State_;
using Engine::SaturatingAdd;
using Engine::SaturatingSub;

constexpr int kRounds = 3;
constexpr int kBots = CompetitionModel::RACE_TOTAL_PLAYERS - 1;
// The middle of five lanes: 4 / 2 = 2, counted from 0.
constexpr int kPlayerLane = kBots / 2;
constexpr float kWeekSeconds = 7 * TimeConstant::SECOND_OF_DAY;

// How many seconds per level slower than the player the pacer is. Later rounds leave less slack.
int DrawPacerSlack(int roundId, Engine::RandomGenerator& random) {
    switch (roundId) {
        case 3: return random.Range(20, 60);
        case 2: return random.Range(30, 70);
        default: return random.Range(40, 80);
    }
}

// The opponents stop when the round does. A decided round keeps its table even when the local clock is set back, or a
// flight west puts it back, before the round's end: the places, and who may claim the first, stay as they were.
int SecondsRaced(const RaceRoundData& round) {
    // A finish time of 0 means that nobody's finish was recorded, as when the time runs out; such
    // a round stops at its end. With a start at 1000, an end at 15400 and a finish at 5000, the
    // opponents race for 4000 seconds.
    const int stop = round.finishAt > 0 ? std::min(round.finishAt, round.endAt) : round.endAt;
    const bool decided = round.State() == State::Finished || round.State() == State::Rewarded;
    const int until = decided ? stop : std::min(LocalTime::Timestamp(), stop);
    return std::max(0, SaturatingSub(until, round.startAt));
}

bool HasEnded(const RaceData& race) {
    return Quendel::TimeHelper::HasReached(LocalTime::Timestamp(), race.endAt);
}

}  // namespace

std::vector<int> CompetitionModel::RaceRoundGoals() const {
    return ABTestManager::Instance().RaceRewards().Value()->GetRaceRoundGoals();
}

void CompetitionModel::LoadRace() {
    if (!DataManager::Local().IsRaceActive()) return;
    RollOverRaceWeek();
    RaceRoundData& round = data->race.round;
    if (round.State() != State::Racing) return;
    GetRaceRecords();
    // Set again from the clock, because the saved countdown does not know how long the game was
    // closed. UpdateRaceTimers counts it down from here.
    round.SetDuration(std::max(0, SaturatingSub(round.endAt, LocalTime::Timestamp())));
}

void CompetitionModel::StartNewRound() {
    // Must come first: a new week clears the old round, and the next id and goal are worked out
    // from that round.
    RollOverRaceWeek();
    RaceRoundData next;
    next.id = NextRoundId();
    next.goal = GetNextRoundTarget();
    // Leaves before the attempt is counted or the current round is replaced.
    if (next.goal < 1) return Engine::Log::Error("Race round {} has no goal.", next.id);

    PlayerData& player = DataManager::Local().PlayerData();
    // An id below 1 means that this week has had no round yet, so this one opens a new attempt.
    // Otherwise the round before it is tracked now, while its id is still in the data.
    if (data->race.round.id < 1) {
        player.AddLiveOpsAttemptNumber(LiveOpsType::Race);
    } else {
        TrackRaceRoundCompleted();
    }

    next.startAt = LocalTime::Timestamp();
    // The round never outlasts the week: started 3600 seconds before the week's end, it lasts 3600
    // seconds instead of 14400.
    next.endAt = std::min(SaturatingAdd(next.startAt, RACE_ROUND_DURATION), data->race.endAt);
    next.SetDuration(next.endAt - next.startAt);
    next.randomSeed = Opponents::DrawSeed();
    next.avrTimePerLvl = player.GetAvrLevelFinishTime();
    // Stored before the state is set, because SetRoundState writes to the stored round and its
    // listeners may read it.
    data->race.round = next;
    SetRoundState(State::Racing);
}

// With goals of 5 and 10, round 3 takes index min(3, 2) - 1 = 1, which is 10. An empty table gives
// 0, which StartNewRound refuses.
int CompetitionModel::GetNextRoundTarget() const {
    const std::vector<int> goals = RaceRoundGoals();
    // A table that is too short repeats its last goal.
    return goals.empty() ? 0 : goals[std::min(size_t(NextRoundId()), goals.size()) - 1];
}

std::optional<Leaderboard> CompetitionModel::GetRaceRecords() {
    if (!DataManager::Local().IsRaceActive()) return std::nullopt;
    RollOverRaceWeek();
    RaceRoundData& round = data->race.round;

    std::vector<LeaderboardRecordData> rows = CreateRaceBotRecords();
    rows.insert(rows.begin() + kPlayerLane, MakePlayerRow(round.score));
    // Ranking has to leave the rows in lane order, since the player's row is found by its lane
    // afterwards.
    RankRows(rows);
    round.UpdateRank(rows[kPlayerLane].Rank());

    // Looks for a score equal to the goal, the player's or an opponent's. Only a racing round can
    // finish here, so reading the table again does not move the finish time.
    if (round.State() == State::Racing && std::ranges::count(rows, round.goal, &LeaderboardRecordData::Score) > 0) {
        round.finishAt = LocalTime::Timestamp();
        SetRoundState(State::Finished);
    }
    // Braced initialisers run from left to right, so the player's row is copied before the rows
    // are moved away.
    return Leaderboard{rows[kPlayerLane], std::move(rows)};
}

// Makes the same opponents on every call, because the seed is the round's and the draws come in a
// fixed order: slack, pacer, then lane by lane. Adding, removing or moving a draw would change the
// opponents of a round that is already running.
std::vector<LeaderboardRecordData> CompetitionModel::CreateRaceBotRecords() const {
    const RaceRoundData& round = data->race.round;
    Opponents opponents(round.randomSeed);
    Engine::RandomGenerator& random = opponents.Random();
    // The slack is at least 20 seconds, so the pace is above zero even without an average time,
    // and the division below is valid.
    const int pace = SaturatingAdd(std::max(0, round.avrTimePerLvl), DrawPacerSlack(round.id, random));
    const int pacer = random.Range(0, kBots);
    const int secondsRaced = SecondsRaced(round);

    std::vector<LeaderboardRecordData> rows;
    for (int lane = 0; lane < kBots; ++lane) {
        LeaderboardRecordData& row = rows.emplace_back(opponents.Next());
        // With an average of 300 and a slack of 50, the pacer needs 350 seconds per level: 4000
        // seconds give 11, which a goal of 10 caps at 10. The others draw a pace and a cap of
        // their own.
        const int score = secondsRaced / (lane == pacer ? pace : Opponents::DrawSecondsPerPoint(pace, random));
        const int cap = lane == pacer ? round.goal : random.Range(round.goal / 2, round.goal);
        row.SetScore(cap >= 1 ? std::min(score, cap) : score);
    }
    return rows;
}

void CompetitionModel::AddRaceScore(int score) {
    RaceRoundData& round = data->race.round;
    // A new week is written into the same object, so the reference stays valid and the state has
    // to be checked again: points earned after the week's end are dropped.
    if (round.State() == State::Racing) RollOverRaceWeek();
    if (round.State() != State::Racing) return;

    // Capped before the ranking, which stops the opponents only for a score that equals the goal.
    round.score = std::min(SaturatingAdd(round.score, score), round.goal);
    GetRaceRecords();
    // Also finishes the round while the race is not active, when GetRaceRecords returns before it
    // looks at the scores.
    if (round.id > 0 && round.score >= round.goal) SetRoundState(State::Finished);
}

std::vector<RewardConfig> CompetitionModel::ClaimRaceReward(int round, int rank) {
    std::vector<RewardConfig> granted;
    if (const auto row = ABTestManager::Instance().RaceRewards().Value()->GetRaceReward(round, rank)) {
        granted = DataManager::Local().RewardModel().ClaimRewards("race", row->GetRewards());
    }
    // Ends the round even if the table has no reward for that place.
    EndRound();
    return granted;
}

void CompetitionModel::EndRound() {
    if (data->race.round.State() != State::Rewarded) SetRoundState(State::Rewarded);
}

void CompetitionModel::UpdateRaceTimers(int elapsedSeconds) {
    RaceRoundData& round = data->race.round;
    if (round.State() != State::Racing) return;
    // Stops at 0: with 5 seconds left and 60 elapsed, the round ends rather than going to -55.
    round.SetDuration(std::max(0, SaturatingSub(round.Duration(), elapsedSeconds)));
    if (round.Duration() == 0) SetRoundState(State::Finished);
}

EventProgress CompetitionModel::GetRaceEventDurationAndProgressTime() const {
    const RaceRoundData& round = data->race.round;
    return EventProgress::Of(round, float(round.Duration()));
}

void CompetitionModel::TrackRaceImpression(std::string_view viewFrom) const {
    // At least 1, so that an empty table does not divide by zero.
    const float rounds = float(std::max<size_t>(RaceRoundGoals().size(), 1));
    Tracker::LogEventLiveOps({.action_name = Action::_impression,
                              .event_liveops_name = LiveOpsType::Race,
                              .is_qualified = 1,
                              .view_from = viewFrom,
                              .progress_time = float(data->race.round.id) / rounds});
}

void CompetitionModel::TrackRaceClosed() const {
    Tracker::LogEventLiveOps(
        {.action_name = Action::_close,
         .event_liveops_name = "Race",
         .attempt_number = DataManager::Local().PlayerData().GetLiveOpsAttemptNumber(LiveOpsType::Race)});
}

void CompetitionModel::RollOverRaceWeek() {
    if (!HasEnded(data->race) || HoldsUnclaimedFirstPlace()) return;
    const Engine::DateTime now = LocalTime::Now();
    const Engine::DateTime end = now.AddSeconds(Quendel::TimeHelper::GetSecondsTillEndDayOfWeek(RACE_END, now));
    // Replaces the round as well as the end time, so the new week starts with no round. A new
    // save, whose end time is 0, gets its first week here too.
    data->race = {.endAt = Quendel::TimeExtension::ToUnixTimestampInt(end)};
}

// A round won as the week ends, or claimed only after it, keeps its week until its prize is taken: its table no longer
// changes, so the place is the one that the player saw.
bool CompetitionModel::HoldsUnclaimedFirstPlace() const {
    if (data->race.round.State() != State::Finished) return false;
    // The table is built here instead of through GetRaceRecords, which calls RollOverRaceWeek and
    // would lead back here without end.
    std::vector<LeaderboardRecordData> rows = CreateRaceBotRecords();
    rows.insert(rows.begin() + kPlayerLane, MakePlayerRow(data->race.round.score));
    RankRows(rows);
    return rows[kPlayerLane].Rank() == 1;
}

int CompetitionModel::NextRoundId() const {
    const RaceRoundData& round = data->race.round;
    // A first place leads from round 1 to 2, from 2 to 3, and from 3 back to 3 % 3 + 1 = 1. Any
    // other place, no round yet or an ended week gives round 1.
    return round.id > 0 && round.rank == 1 && !HasEnded(data->race) ? round.id % kRounds + 1 : 1;
}

// The state is written before the event goes out, so listeners see the new one.
void CompetitionModel::SetRoundState(State state) {
    data->race.round.SetState(state);
    DispatchEvent(RaceRoundChangedEvent{});
}

void CompetitionModel::TrackRaceRoundCompleted() const {
    const int sinceWeekEnd = SaturatingSub(Quendel::TimeHelper::GetNowTimestamp(true), data->race.endAt);
    Tracker::LogEventLiveOps({
        .action_name = Action::_completed_milestone,
        .event_liveops_name = LiveOpsType::Race,
        .progress_time = (float(sinceWeekEnd) + kWeekSeconds) / kWeekSeconds,
        .event_duration = kWeekSeconds / TimeConstant::SECOND_OF_MINUTE,
        .attempt_number = DataManager::Local().PlayerData().GetLiveOpsAttemptNumber(LiveOpsType::Race),
        .placement = "_round",
        .placement_id = data->race.round.id,
    });
}

}  // namespace Game
