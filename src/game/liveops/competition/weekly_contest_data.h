// The weekly leaderboard's saved state. No screen uses it yet.
#pragma once

#include "game/liveops/competition/event_leaderboard_data.h"
#include "game/liveops/competition/leaderboard_record_data.h"

namespace Game {

class WeeklyContestData final : public EventLeaderboardData {
public:
    LeaderboardRecordData preRecord;

    bool Rewarded() const { return state == 1; }
    void SetRewarded(bool value) { state = value ? 1 : 0; }
};
BOOST_DESCRIBE_STRUCT(WeeklyContestData, (EventLeaderboardData), (preRecord))

}  // namespace Game
