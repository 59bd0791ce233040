// The week of the race, and the round that the player is in or has last run.
#pragma once

#include <cstdint>

#include "game/liveops/competition/event_leaderboard_data.h"

namespace Game {

class RaceRoundData final : public EventLeaderboardData {
public:
    enum class State_ : int32_t { None, Racing, Finished, Rewarded };

    // From 1 to 3; 0 until the week's first round.
    int id = 0;
    // Levels to win.
    int goal = 0;
    // When somebody was first seen at the goal; 0 until then.
    int finishAt = 0;
    // The player's seconds per level when the round started. It sets the opponents' pace.
    int avrTimePerLvl = 0;

    State_ State() const { return State_(state); }
    void SetState(State_ value) { state = int(value); }
};
BOOST_DESCRIBE_STRUCT(RaceRoundData, (EventLeaderboardData), (id, goal, finishAt, avrTimePerLvl))

struct RaceData {
    // The coming Monday 00:00, in local seconds.
    int endAt = 0;
    RaceRoundData round;
};
BOOST_DESCRIBE_STRUCT(RaceData, (), (endAt, round))

}  // namespace Game
