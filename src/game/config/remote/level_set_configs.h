// Which pictures and which order the levels use.
#pragma once

#include <string>

#include <boost/describe.hpp>

namespace Game {

struct ItemSpritesConfig {
    // Each item type always shows the same goods, rather than some drawn from the pool.
    bool enableFixedItemSprites = false;
    std::string itemSetStringId;
};
BOOST_DESCRIBE_STRUCT(ItemSpritesConfig, (), (enableFixedItemSprites, itemSetStringId))

struct LevelingConfig {
    // "1_5_Optimize" picks one level order, and anything else the other.
    std::string levelSetID;
};
BOOST_DESCRIBE_STRUCT(LevelingConfig, (), (levelSetID))

}  // namespace Game
