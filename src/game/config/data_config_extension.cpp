/*
 * Tells whether rewards include a special kind, and draws one random row by weight.
 */
#include "game/config/data_config_extension.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "framework/helpers/weighted_index.h"

namespace Game::DataConfigExtension {

bool IsSpecialRewards(std::span<const RewardConfig> rewards) {
    return std::ranges::any_of(rewards, [](const RewardConfig& reward) {
        return reward.type != IDs::RwType::r_Currency && reward.type != IDs::RwType::r_InfDuration;
    });
}

std::optional<RandomRewardConfig> GetRandomReward(std::span<const RandomRewardConfig> rewards) {
    // Without rows there is no index to draw.
    if (rewards.empty()) return std::nullopt;
    // Weights keep the order of the rows, so the drawn index fits both lists.
    std::vector<int32_t> weights;
    std::ranges::transform(rewards, std::back_inserter(weights), &RandomRewardConfig::weight);
    return rewards[size_t(Quendel::QUtil::GetRandomIndexOfChances(weights))];
}

}  // namespace Game::DataConfigExtension
