/*
 * Looks for ad removal among rewards, and joins the three parallel lists of a set into single
 * rewards, stopping at the shortest list.
 */
#include "game/config/records/reward_config.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Game {

bool GrantsNoAds(std::span<const RewardConfig> rewards) {
    return std::ranges::any_of(rewards, [](const RewardConfig& reward) { return reward.type == IDs::RwType::r_NoAds; });
}

std::vector<RewardConfig> RewardsConfig::GetRewards() const {
    // An empty rwIds does not count as a short list: 3 types, 2 values and no ids give 2 rewards,
    // both with id 0.
    const size_t complete = std::min({rwTypes.size(), rwValues.size(), rwIds.empty() ? rwTypes.size() : rwIds.size()});
    if (complete < rwTypes.size()) {
        Engine::Log::Error("A set of {} rewards has ids and values for only {}.", rwTypes.size(), complete);
    }
    std::vector<RewardConfig> rewards;
    for (size_t i = 0; i < complete; ++i) {
        rewards.emplace_back(rwTypes[i], rwIds.empty() ? 0 : rwIds[i], rwValues[i]);
    }
    return rewards;
}

}  // namespace Game
