// What every competition saves: its window, the player's standing, and the seed from which the opponents are made.
#pragma once

#include <utility>

#include "game/liveops/event_clock_data.h"

namespace Game {

class EventLeaderboardData : public EventClockData {
public:
    int score = 0;
    // From 1; 0 until the first ranking.
    int rank = 0;
    // The place before the last change.
    int preRank = 0;
    int randomSeed = 0;

    void UpdateRank(int place) {
        if (place != rank) preRank = std::exchange(rank, place);
    }

    // Seconds left in a race round; not saved.
    int Duration() const { return _duration; }
    void SetDuration(int seconds) { _duration = seconds; }

protected:
    // Each competition gives the number its own meaning.
    int state = 0;

private:
    int _duration = 0;

    // One list, because the saved order mixes the access levels.
    BOOST_DESCRIBE_CLASS(EventLeaderboardData, (EventClockData), (score, rank, preRank, state, randomSeed), (), ())
};

}  // namespace Game
