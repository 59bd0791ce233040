// The reward tables. Look-ups hand out copies, because a fetch replaces a table whole.
#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "game/config/records/reward_rows.h"

namespace Game {

template <class Row>
struct RewardRemoteConfig {
    std::vector<Row> configs;

    BOOST_DESCRIBE_CLASS(RewardRemoteConfig, (), (configs), (), ())
};

struct DailyRewardRemoteConfig : RewardRemoteConfig<DailyRewardConfig> {
    std::vector<DailyRewardConfig> GetDailyRewards(int32_t group) const;
};
BOOST_DESCRIBE_STRUCT(DailyRewardRemoteConfig, (RewardRemoteConfig<DailyRewardConfig>), ())

struct RandomRewardRemoteConfig : RewardRemoteConfig<RandomRewardConfig> {
    // One row, drawn by weight; none when there are no rows.
    std::optional<RandomRewardConfig> GetRandomReward() const;
};
BOOST_DESCRIBE_STRUCT(RandomRewardRemoteConfig, (RewardRemoteConfig<RandomRewardConfig>), ())

struct OnlineRewardRemoteConfig : RewardRemoteConfig<OnlineRewardConfig> {
    std::vector<OnlineRewardConfig> GetOnlineRewards(int32_t group) const;
};
BOOST_DESCRIBE_STRUCT(OnlineRewardRemoteConfig, (RewardRemoteConfig<OnlineRewardConfig>), ())

using CollectionMilestoneRemoteConfig = RewardRemoteConfig<CollectionMilestoneConfig>;

struct RaceRewardRemoteConfig : RewardRemoteConfig<RaceRewardConfig> {
    std::optional<RaceRewardConfig> GetRaceReward(int32_t round, int32_t rank) const;
    // The goal of every row, in order.
    std::vector<int32_t> GetRaceRoundGoals() const;
};
BOOST_DESCRIBE_STRUCT(RaceRewardRemoteConfig, (RewardRemoteConfig<RaceRewardConfig>), ())

}  // namespace Game
