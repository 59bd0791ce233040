/*
 * Works out the next chest goal from a milestone list that gives way to a fixed step, and the
 * number of collection items from a repeating list. OnAfterDeserialize makes both chest steps
 * positive, and the goals past the last milestone rely on that.
 */
#include "game/config/remote/live_ops_operation_config.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/config/constants.h"
#include "game/config/remote/first_row.h"

namespace Game {

namespace {

constexpr int32_t kDefaultSpawnAmount = 3;

void TakeBuiltInStep(ChestOperationConfig& chest, std::string_view name, int32_t builtIn) {
    if (chest.pointsInterval > 0) return;
    Engine::Log::Error("The {} chest's pointsInterval is {}; using {}.", name, chest.pointsInterval, builtIn);
    chest.pointsInterval = builtIn;
}

}  // namespace

ChestStretch ChestOperationConfig::GetNextLevelChestMilestone(int32_t lastClaimedMilestone) const {
    int32_t start = 0;
    // Needs the ascending order, as it stops at the first milestone ahead. With milestones 10 and
    // 30 and 10 claimed, it passes 10 and returns {10, 30}.
    for (const int32_t milestone : pointMilestones) {
        if (milestone > lastClaimedMilestone) return {start, milestone};
        start = milestone;
    }
    // With 30 claimed and a step of 20, this gives {30, 50}. The saturating sum keeps the goal
    // from wrapping round to a negative number.
    return {lastClaimedMilestone, Engine::SaturatingAdd(lastClaimedMilestone, pointsInterval)};
}

int32_t ChestOperationConfig::GetNextStarChestMilestone(int32_t lastClaimedMilestone) const {
    const auto isAhead = [&](int32_t milestone) { return milestone > lastClaimedMilestone; };
    return FirstRow(pointMilestones, isAhead).value_or(pointsInterval);
}

int32_t CollectionOperationConfig::GetSpawnAmount(int32_t currentLevel) const {
    // Also keeps the modulus below from being 0.
    if (spawnAmountIntervals.empty()) return kDefaultSpawnAmount;
    // With 3 entries, level 7 reads index 1. The floored remainder is never negative, so the cast
    // to size_t is sound.
    return spawnAmountIntervals[size_t(Engine::FloorMod(currentLevel, int32_t(spawnAmountIntervals.size())))];
}

void LiveOpsOperationConfigCollection::OnAfterDeserialize() {
    TakeBuiltInStep(levelChests, "level", Constants::LEVEL_CHEST_MAX_INTERVAL);
    TakeBuiltInStep(starChests, "star", Constants::STAR_CHEST_MAX_INTERVAL);
}

}  // namespace Game
