// Questions about lists of rewards.
#pragma once

#include <optional>
#include <span>

#include "game/config/records/reward_rows.h"

namespace Game::DataConfigExtension {

// True when some reward has no counter to fly to, being neither a currency nor a timed grant.
bool IsSpecialRewards(std::span<const RewardConfig> rewards);

// One row, drawn by weight; none when there are no rows.
std::optional<RandomRewardConfig> GetRandomReward(std::span<const RandomRewardConfig> rewards);

}  // namespace Game::DataConfigExtension
