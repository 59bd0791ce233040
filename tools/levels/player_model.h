// A careful player on a model of the board. The model keeps the game's rules for shelves, layers, locks, falling
// columns, conveyors, boxes, the preview box and the cache row, and chooses boxes with the game's own curve lookup and
// box choice. The player sees what a person sees: the front and back rows of the shelves in view, the boxes, the
// preview box and the cache row. No booster, revive or extra box is used.
#pragma once

#include <cstdint>

#include "game/level/difficulty/level_difficult_config.h"
#include "game/level/records/level_info.h"

namespace Levels {

struct PlayResult {
    bool won = false;
    // Neither won nor lost: nothing can be tapped, and nothing will change.
    bool stuck = false;
    int taps = 0;
};

PlayResult PlayLevel(const Game::LevelInfo& level, const Game::LevelDifficultConfig& curve, uint64_t seed);

}  // namespace Levels
