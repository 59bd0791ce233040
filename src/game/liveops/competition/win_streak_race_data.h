// One day of the win-streak race, and the attempt that the player is on or has last made.
#pragma once

#include <cstdint>

#include "game/liveops/competition/event_leaderboard_data.h"

namespace Game {

class WinStreakRaceData final : public EventLeaderboardData {
public:
    enum class State_ : int32_t { None, Competing, Finished, Rewarded };

    // Seconds until another race may start.
    float newRoundCountdown = 0;
    // Wins in a row that the race asks for: CompetitionModel::WIN_STREAK_RACE_GOAL once one has started, 0 before.
    int goal = 0;
    // The score that the panel has animated so far.
    int processedScore = 0;
    // Levels finished. A race is lost when this is above the score.
    int step = 0;
    // Races started this day.
    int round = 0;
    bool completedTut = false;

    State_ State() const { return State_(state); }
    void SetState(State_ value) { state = int(value); }
    bool Won() const { return score >= goal; }

    // Also runs the wait down, and is true when that ends.
    bool UpdateTime(float elapsedTime) override;
    // True when this ends the wait.
    bool ShortenWait(float seconds);
};
BOOST_DESCRIBE_STRUCT(WinStreakRaceData, (EventLeaderboardData),
                      (newRoundCountdown, goal, processedScore, step, round, completedTut))

}  // namespace Game
