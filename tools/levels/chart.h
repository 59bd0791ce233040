// The chart of the simulated play: win rate and length by level, in SVG.
#pragma once

#include <string>
#include <vector>

#include "game/level/difficulty/level_difficult_config.h"

namespace Levels {

struct LevelStats {
    int number = 0;
    Game::LevelDifficultType difficulty = Game::LevelDifficultType::Easy;
    int runs = 0;
    int wins = 0;
    int stuck = 0;
    // Taps of the median run, and of the median won run.
    int medianTaps = 0;
    int medianWinTaps = 0;

    float WinRate() const { return runs > 0 ? float(wins) / float(runs) : 0; }
};

inline constexpr float kSecondsPerTap = 2;

std::string ChartSvg(const std::vector<LevelStats>& levels);

}  // namespace Levels
