// Records that designers export as JSON to the player's data folder. The game reads neither.
#pragma once

#include "game/config/remote/monet_config.h"
#include "game/level/config/base_config.h"

namespace Game {

struct LevelItemAmount {
    int level = 0;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(LevelItemAmount, (), (level, amount))

struct LevelItemAmountAsset : BaseConfig<LevelItemAmount> {
    // A level keeps its first amount.
    void AddData(int level, int amount);
    // To <name>.json.
    void ExportToJson() const;
};

struct MonetConfigAsset {
    // To MonetConfig.json.
    void ExportToJson() const;

    MonetConfig monetConfig;
};

}  // namespace Game
