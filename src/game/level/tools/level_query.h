// Reports for level authors on the item ids that the levels use. The files go to the player's data folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/level/config/level_order_definition.h"
#include "game/level/config/sprite_item_providers.h"

namespace Game {

class LevelQuery {
public:
    // Gets a level's ids in order of first use, its number and the level. It returns false to end the walk.
    using Visitor = std::function<bool(const std::vector<int>& ids, int levelNumber, const SOLevel& level)>;

    // Both must outlive the query.
    LevelQuery(const LevelOrderDefinition& levels, const ItemFixedIDConfigAsset& fixedIDConfig)
        : _levels(levels), _fixedIDConfig(fixedIDConfig) {}

    void LoopThroughLevelIDs(const Visitor& callbackEachLevel) const;

    void ReportLevelItemIDsUsage() const;
    void ReportLevelItemNewIDsAndCounts() const;
    // The number of the first level with an id that has no fixed picture; empty when there is none.
    std::string CheckHighestLevelFixedID() const;

private:
    const LevelOrderDefinition& _levels;
    const ItemFixedIDConfigAsset& _fixedIDConfig;
};

}  // namespace Game
