// The levels in the order in which they are played.
#pragma once

#include "game/level/config/base_config.h"
#include "game/level/records/so_level.h"

namespace Game {

struct LevelOrderDefinition : BaseConfig<SOLevel> {
    // Counts from 0. An index outside the list is logged and gives null.
    const SOLevel* GetLevel(int index) const;
};
BOOST_DESCRIBE_STRUCT(LevelOrderDefinition, (BaseConfig<SOLevel>), ())

}  // namespace Game
