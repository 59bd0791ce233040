// Turns a planned level into its record, and its difficulty into a curve. Chance comes from the seed alone.
#pragma once

#include <cstdint>
#include <vector>

#include "game/level/difficulty/level_difficult_config.h"
#include "game/level/loading/board_builder.h"
#include "game/level/records/level_info.h"
#include "plan.h"

namespace Levels {

inline constexpr int kLockTurns = Game::BoardBuilder::kLockTurns;
inline constexpr int kMostLocks = Game::BoardBuilder::kMaxLocks;
// Picks that the open shelves hold beyond what the locks ask.
inline constexpr int kLockSlack = 6;
// Item ids that have pictures.
inline constexpr int kGoodsCount = 60;

// Throws when the plan asks for what the shape cannot hold.
Game::LevelInfo MakeLevel(const PlannedLevel& plan, uint64_t seed);

// The tiers of a difficulty, unscrambled.
std::vector<Game::DifficultConfig> TiersOf(Game::LevelDifficultType type);

// Items on the open shelves when the locks fall on the fullest normal shelves.
int OpenItemsAtWorst(const Game::LevelInfo& level);

}  // namespace Levels
