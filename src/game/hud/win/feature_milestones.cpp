/*
 * Merges the unlock levels of boosters and power-ups into one ascending list, then walks it to
 * find the gap between milestones in which a level falls.
 */
#include "game/hud/win/feature_milestones.h"

#include <algorithm>

#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"

namespace Game {

std::vector<FeatureMileStoneConfig> FeatureMilestones() {
    const auto balancing = ABTestManager::Instance().BalancingConfig().Value();
    const AssetsCollection& assets = AssetsCollection::Instance();
    std::vector<FeatureMileStoneConfig> features;
    for (const auto& [booster, level] : balancing->boosterUnlockLevels) {
        features.push_back({level, assets.GetBoosterIcon(booster)});
    }
    for (const auto& [powerUp, level] : balancing->powerUpUnlockLevels) {
        features.push_back({level, assets.GetPowerUpIcon(powerUp)});
    }
    // The walk below needs ascending order; being stable, the sort keeps boosters ahead of
    // power-ups at an equal level.
    std::ranges::stable_sort(features, {}, &FeatureMileStoneConfig::levelMilestone);
    return features;
}

std::optional<FeatureProgress> TryGetNextFeatureSprite(std::span<const FeatureMileStoneConfig> features,
                                                       int currentLevel) {
    int previous = 0;
    for (const auto& [milestone, icon] : features) {
        // With milestones at 5 and 12, level 8 gives 3 of 7, while level 5 still gives 5 of 5.
        if (milestone >= currentLevel) return FeatureProgress{icon, currentLevel - previous, milestone - previous};
        previous = milestone;
    }
    return std::nullopt;
}

}  // namespace Game
