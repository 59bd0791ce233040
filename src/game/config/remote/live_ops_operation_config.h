// Whether each live-ops feature runs, and from which level.
#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe.hpp>

namespace Game {

struct LiveOpsOperationConfig {
    bool enabled = false;
    // From here on the feature's button shows, still locked.
    int32_t teaseLevel = 0;
    int32_t unlockLevel = 0;

    bool IsOperationActive(int32_t currentLevel) const { return enabled && currentLevel >= unlockLevel; }
};
BOOST_DESCRIBE_STRUCT(LiveOpsOperationConfig, (), (enabled, teaseLevel, unlockLevel))

struct ChestStretch {
    int32_t start = 0;
    int32_t goal = 0;

    bool operator==(const ChestStretch&) const = default;
};

struct ChestOperationConfig : LiveOpsOperationConfig {
    // Ascending.
    std::vector<int32_t> pointMilestones;
    // The step once the milestones have run out.
    int32_t pointsInterval = 0;

    ChestStretch GetNextLevelChestMilestone(int32_t lastClaimedMilestone) const;
    // Past the milestones this is the interval itself, since a claim spends the stars.
    int32_t GetNextStarChestMilestone(int32_t lastClaimedMilestone) const;
};
BOOST_DESCRIBE_STRUCT(ChestOperationConfig, (LiveOpsOperationConfig), (pointMilestones, pointsInterval))

struct CollectionOperationConfig : LiveOpsOperationConfig {
    // Repeats over the levels.
    std::vector<int32_t> spawnAmountIntervals;

    // How many collection items that level holds.
    int32_t GetSpawnAmount(int32_t currentLevel) const;
};
BOOST_DESCRIBE_STRUCT(CollectionOperationConfig, (LiveOpsOperationConfig), (spawnAmountIntervals))

struct LiveOpsOperationConfigCollection {
    LiveOpsOperationConfig dailyRewards;
    ChestOperationConfig levelChests;
    ChestOperationConfig starChests;
    LiveOpsOperationConfig onlineRewards;
    LiveOpsOperationConfig winStreak;
    CollectionOperationConfig collection;
    LiveOpsOperationConfig race;
    // The win-streak race.
    LiveOpsOperationConfig lavaQuest;
    LiveOpsOperationConfig weeklyContest;

    // A chest whose step is 0 or less, or missing, would open for nothing once its milestones have run out: it takes
    // the built-in step, and the log says so.
    void OnAfterDeserialize();
};
BOOST_DESCRIBE_STRUCT(LiveOpsOperationConfigCollection, (),
                      (dailyRewards, levelChests, starChests, onlineRewards, winStreak, collection, race, lavaQuest,
                       weeklyContest))

}  // namespace Game
