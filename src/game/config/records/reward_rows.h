// The rows of the reward tables: a reward or a set of them, and what earns it.
#pragma once

#include "game/config/records/reward_config.h"

namespace Game {

struct DailyRewardConfig : RewardsConfig {
    int32_t id = 0;
    // From 1 to 7.
    int32_t day = 0;
    int32_t group = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRewardConfig, (RewardsConfig), (id, day, group))

// The rows of one group, in order, are one day's slots.
struct OnlineRewardConfig : RewardConfig {
    int32_t group = 0;
};
BOOST_DESCRIBE_STRUCT(OnlineRewardConfig, (RewardConfig), (group))

// One possible content of a chest.
struct RandomRewardConfig : RewardsConfig {
    int32_t weight = 0;
};
BOOST_DESCRIBE_STRUCT(RandomRewardConfig, (RewardsConfig), (weight))

struct CollectionMilestoneConfig : RewardConfig {
    int32_t milestone = 0;
    int32_t requiredNumber = 0;
};
BOOST_DESCRIBE_STRUCT(CollectionMilestoneConfig, (RewardConfig), (milestone, requiredNumber))

struct CompetitiveRewardConfig : RewardsConfig {
    int32_t rank = 0;
};
BOOST_DESCRIBE_STRUCT(CompetitiveRewardConfig, (RewardsConfig), (rank))

struct RaceRewardConfig : CompetitiveRewardConfig {
    int32_t round = 0;
    int32_t goal = 0;
};
BOOST_DESCRIBE_STRUCT(RaceRewardConfig, (CompetitiveRewardConfig), (round, goal))

}  // namespace Game
