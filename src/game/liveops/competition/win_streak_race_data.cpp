/*
 * Moves the race's day and the wait for the next attempt on by the same step.
 */
#include "game/liveops/competition/win_streak_race_data.h"

#include <algorithm>

namespace Game {

bool WinStreakRaceData::UpdateTime(float elapsedTime) {
    const bool crossed = EventLeaderboardData::UpdateTime(elapsedTime);
    // The wait comes first because || would skip it on a step that crosses an edge.
    return ShortenWait(elapsedTime) || crossed;
}

bool WinStreakRaceData::ShortenWait(float seconds) {
    if (newRoundCountdown <= 0) return false;
    // Stopping at exactly 0 makes the test below work, and the end is reported once.
    newRoundCountdown = std::max(0.0f, newRoundCountdown - seconds);
    return newRoundCountdown == 0;
}

}  // namespace Game
