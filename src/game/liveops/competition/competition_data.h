// The saved state of the competitions against computer opponents. Every time in it is in local seconds.
#pragma once

#include "framework/data/store/j_object_data.h"
#include "game/liveops/competition/race_data.h"
#include "game/liveops/competition/weekly_contest_data.h"
#include "game/liveops/competition/win_streak_race_data.h"

namespace Game {

class CompetitionData final : public Quendel::JObjectRecord<CompetitionData> {
public:
    RaceData race;
    WeeklyContestData weeklyContest;
    WinStreakRaceData winStreakRace;
};
BOOST_DESCRIBE_STRUCT(CompetitionData, (), (race, weeklyContest, winStreakRace))

}  // namespace Game
