// Writes the level files and the level configuration in the forms that the game reads.
#pragma once

#include <filesystem>
#include <vector>

#include "game/level/records/level_info.h"
#include "plan.h"

namespace Levels {

// Makes the folders it needs; throws std::runtime_error when the text cannot be written whole.
void WriteText(const std::filesystem::path& file, const std::string& text);

// One cell to a line, so that a change reads well in a diff.
std::string LevelText(const Game::LevelInfo& level);

// assets/levels/NNN.json, the curves, the rating bands, their plain definition and the two level orders.
void WriteAssets(const std::filesystem::path& assets, const std::vector<PlannedLevel>& plan,
                 const std::vector<Game::LevelInfo>& levels);

}  // namespace Levels
