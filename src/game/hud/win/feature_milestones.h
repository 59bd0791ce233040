// What the player has yet to unlock, for the progress bar of the reward screen.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace Game {

struct FeatureMileStoneConfig {
    int levelMilestone = 0;
    Engine::Sprite icon;
};

// `done` of the `span` levels from the milestone before.
struct FeatureProgress {
    Engine::Sprite icon;
    int done = 0;
    int span = 0;
};

// The boosters and power-ups at their unlock levels, lowest first.
std::vector<FeatureMileStoneConfig> FeatureMilestones();
// Towards the first milestone that is not below the level; none once all are passed.
std::optional<FeatureProgress> TryGetNextFeatureSprite(std::span<const FeatureMileStoneConfig> features,
                                                       int currentLevel);

}  // namespace Game
