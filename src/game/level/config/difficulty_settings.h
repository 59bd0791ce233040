// The two difficulty settings that the server can replace.
#pragma once

#include <algorithm>
#include <vector>

#include <boost/describe/class.hpp>

namespace Game {

struct LevelCapConfig {
    int level = 0;
    int maxItemCount = 0;
};
BOOST_DESCRIBE_STRUCT(LevelCapConfig, (), (level, maxItemCount))

// An experiment that shortens chosen levels.
struct LevelDiffCurveExpABT {
    int useDiffCureveExpABT = 0;
    std::vector<LevelCapConfig> levelItemCaps;

    // -1 for a level without a cap.
    int GetLevelItemCap(int level) const {
        const auto cap = std::ranges::find(levelItemCaps, level, &LevelCapConfig::level);
        return cap != levelItemCaps.end() ? cap->maxItemCount : -1;
    }
};
BOOST_DESCRIBE_STRUCT(LevelDiffCurveExpABT, (), (useDiffCureveExpABT, levelItemCaps))

struct DynamicDifficultyFeatureConfig {
    bool enable = false;
};
BOOST_DESCRIBE_STRUCT(DynamicDifficultyFeatureConfig, (), (enable))

}  // namespace Game
