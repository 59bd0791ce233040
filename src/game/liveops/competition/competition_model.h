// Runs the weekly race and the daily win-streak race. Opponents are never saved: they are made again from a seed and
// the time that has passed, so they go on playing while the game is closed. Only the prizes ask for a save: the reward
// model's grant asks for the next batched one, which holds the settled state too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/data/models/j_object_model.h"
#include "framework/data/models/second_ticker.h"
#include "game/config/records/reward_config.h"
#include "game/liveops/competition/competition_data.h"
#include "game/liveops/competition/event_progress.h"

namespace Game {

struct LevelChangedEvent;

struct Leaderboard {
    // A copy of the player's row in `records`.
    LeaderboardRecordData myRecord;
    std::vector<LeaderboardRecordData> records;
};

struct WinStreakRacePrize {
    // Coins for each winner.
    int share = 0;
    std::vector<LeaderboardRecordData> winners;
};

class CompetitionModel final : public Quendel::JObjectModel<CompetitionData> {
public:
    static constexpr const char* MY_ID = LeaderboardRecordData::kPlayerId;
    static constexpr Engine::DayOfWeek RACE_END = Engine::DayOfWeek::Sunday;
    static constexpr int RACE_TOTAL_PLAYERS = 5;
    static constexpr int RACE_ROUND_DURATION = 14400;
    static constexpr int BOT_AVR_TIME_PER_LVL = 360;
    static constexpr int WEEKLY_LEADERBOARD_TOTAL_BOTS = 9;
    static constexpr int MAX_SCORE = 500;
    static constexpr int WIN_STREAK_RACE_GOAL = 7;
    static constexpr int WIN_STREAK_RACE_BOTS = 99;
    static constexpr int WIN_STREAK_RACE_DURATION = 86400;
    static constexpr int WIN_STREAK_RACE_COUNTDOWN = 1800;

    // The race. Every change of the round's state raises RaceRoundChangedEvent, except when a new week replaces it.
    std::vector<int> RaceRoundGoals() const;
    void LoadRace();
    // The next round after a first place, and otherwise the first.
    void StartNewRound();
    // The goal of the round that StartNewRound would start.
    int GetNextRoundTarget() const;
    // In lane order, with the player in the middle; none while the race is not active. Reading the table can finish
    // the round, or start a new week; a first place of the player's that is still to claim keeps the old one.
    std::optional<Leaderboard> GetRaceRecords();
    std::vector<LeaderboardRecordData> CreateRaceBotRecords() const;
    void AddRaceScore(int score);
    // Grants the reward of that place in that round, and ends the round. A place without a reward gives an empty list.
    // It does not look at the round's state, so a second call grants again: claim a decided round once.
    std::vector<RewardConfig> ClaimRaceReward(int round, int rank);
    void EndRound();
    void UpdateRaceTimers(int elapsedSeconds);
    EventProgress GetRaceEventDurationAndProgressTime() const;
    void TrackRaceImpression(std::string_view viewFrom) const;
    // The player has closed one of the race's panels.
    void TrackRaceClosed() const;

    // The win-streak race. Changes raise WinStreakRaceUpdatedEvent, except loading and LoseWinStreakRaceReward.
    void LoadWinStreakRace();
    void StartNewWinStreakRace();
    void AddWinStreakRaceScore(bool win);
    // Best first; none while the race is not active.
    std::optional<Leaderboard> GetWinStreakRaceRecords();
    std::vector<LeaderboardRecordData> CreateWinStreakRaceBotRecords() const;
    // Pays the player's share of the prize, split among everybody at the goal, and closes the race. With nobody at the
    // goal it is empty, and nothing changes. It checks neither that the player is at the goal nor that the race is
    // still to be paid: call it once, for a race that the player has won.
    WinStreakRacePrize ClaimWinStreakRaceReward();
    void LoseWinStreakRaceReward();
    // The player's share of a fixed prize, not granted; none short of the goal.
    std::optional<RewardConfig> GetWinStreakRaceRewards();
    void UpdateWinStreakRaceTimers(int elapsedSeconds);
    EventProgress GetWinStreakRaceEventDurationAndProgressTime() const;
    void TrackWinStreakRaceImpression(bool isQualified, std::string_view viewFrom) const;
    void TrackWinStreakRaceClosed() const;

    // Opponents for a weekly leaderboard, who each play at a few hours of a few days. The dates are local, and the
    // default `endDate` means no end. With no country, each has its own. Draws from the shared generator.
    static std::vector<LeaderboardRecordData> CreateLeaderboardBots(int totalBots, Engine::DateTime startDate,
                                                                    Engine::DateTime endDate, int secondsOffsetInc,
                                                                    bool includeZero, int maxScore,
                                                                    const std::optional<std::string>& countryCode);

    void Init() override;
    void OnPostLoad(int utcNowTimestamp, int offlineSeconds) override;
    void OnPause(bool pause, int utcNowTimestamp, int offlineSeconds) override;
    void OnUpdate(float deltaTime) override;

private:
    void OnLevelChanged(const LevelChangedEvent& event);

    void RollOverRaceWeek();
    bool HoldsUnclaimedFirstPlace() const;
    int NextRoundId() const;
    void SetRoundState(RaceRoundData::State_ state);
    void TrackRaceRoundCompleted() const;

    std::vector<LeaderboardRecordData> WinStreakRaceWinners();
    void CloseWinStreakRace();
    void TrackWinStreakRaceStep() const;

    Quendel::SecondTicker _ticker;
    std::vector<LeaderboardRecordData> m_winStreakRaceBotRecords;
};

}  // namespace Game
