/*
 * Answers look-ups in the reward tables by filtering, drawing or searching their rows. The daily
 * and online tables share one filter by group, and a race reward is the first row that fits both
 * round and rank.
 */
#include "game/config/remote/reward_remote_config.h"

#include <algorithm>
#include <iterator>

#include "game/config/data_config_extension.h"
#include "game/config/remote/first_row.h"

namespace Game {

namespace {

template <class Row>
std::vector<Row> RowsOfGroup(const std::vector<Row>& rows, int32_t group) {
    std::vector<Row> found;
    // Keeps the table's order, which the online rewards depend on for their slots. A group without
    // rows gives an empty list.
    std::ranges::copy_if(rows, std::back_inserter(found), [&](const Row& row) { return row.group == group; });
    return found;
}

}  // namespace

std::vector<DailyRewardConfig> DailyRewardRemoteConfig::GetDailyRewards(int32_t group) const {
    return RowsOfGroup(configs, group);
}

std::optional<RandomRewardConfig> RandomRewardRemoteConfig::GetRandomReward() const {
    return DataConfigExtension::GetRandomReward(configs);
}

std::vector<OnlineRewardConfig> OnlineRewardRemoteConfig::GetOnlineRewards(int32_t group) const {
    return RowsOfGroup(configs, group);
}

std::optional<RaceRewardConfig> RaceRewardRemoteConfig::GetRaceReward(int32_t round, int32_t rank) const {
    return FirstRow(configs, [&](const RaceRewardConfig& row) { return row.round == round && row.rank == rank; });
}

std::vector<int32_t> RaceRewardRemoteConfig::GetRaceRoundGoals() const {
    std::vector<int32_t> goals;
    // Nothing is merged: a round with rows for three ranks adds three goals.
    std::ranges::transform(configs, std::back_inserter(goals), &RaceRewardConfig::goal);
    return goals;
}

}  // namespace Game
