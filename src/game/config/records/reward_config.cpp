#include "game/config/records/reward_config.h"

#include "engine/core/log.h"

namespace Game {

std::vector<RewardConfig> RewardsConfig::GetRewards() const {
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
