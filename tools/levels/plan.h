// The hand-written plan of the levels: one line for each, in playing order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/level/difficulty/level_difficult_config.h"

namespace Levels {

struct PlannedLevel {
    int number = 0;
    std::string shape;
    // Distinct goods on the board.
    int kinds = 0;
    // Layers of a normal shelf; a single shelf holds two more.
    int depth = 1;
    int locks = 0;
    Game::LevelDifficultType difficulty = Game::LevelDifficultType::Easy;
    // The share of places that hold goods; the rest are left for golden items.
    float fill = 0.9f;
    // Another deal of the same plan, when the first plays badly.
    int deal = 0;
};

// A line is "NUMBER SHAPE KINDS DEPTH LOCKS DIFFICULTY [FILL [DEAL]]"; '#' starts a comment. Throws on a bad line, or
// when the numbers do not run from 1 up.
std::vector<PlannedLevel> ReadPlan(const std::filesystem::path& file);

}  // namespace Levels
