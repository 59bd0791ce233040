/*
 * Walks the list of levels in order, works out which item ids each one needs, and reports on them.
 * The two CSV reports visit every level, while the sprite check stops at the first one that fails.
 * A level that cannot be read throws out of the walk.
 */
#include "game/level/tools/level_query.h"

#include <algorithm>
#include <set>

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "game/level/loading/cell_placement.h"

namespace Game {

namespace {

std::vector<int> IdsOf(const LevelInfo& level) {
    // A copy, because cells are dropped from it as their layers run out.
    std::vector<CellInfo> cells = level.cells;
    std::erase_if(cells, std::not_fn(CellPlacement::PassesHeightRule));

    std::vector<int> ids;
    // Front layers first, as on the board, so the limit keeps the earliest ids. Cells with 1 and 3
    // layers take four rounds, the last of which only empties the list.
    for (size_t layer = 0; !cells.empty(); ++layer) {
        std::erase_if(cells, [layer](const CellInfo& cell) { return cell.itemsLayer.size() <= layer; });
        for (const CellInfo& cell : cells) {
            cell.itemsLayer[layer].CollectIds(ids, level.maxUniqueColors);
        }
    }
    return ids;
}

void SaveReport(const char* fileName, const std::string& text) {
    const auto path = Engine::Files::DataFolder() / fileName;
    if (Engine::Files::Write(path, text)) Engine::Log::Info("CSV file saved to: {}", path.string());
}

}  // namespace

void LevelQuery::LoopThroughLevelIDs(const Visitor& callbackEachLevel) const {
    int number = 0;
    for (const SOLevel& level : _levels.items) {
        // Numbers are places in the list, counted from 1, and not taken from level names.
        if (!callbackEachLevel(IdsOf(level.Level()), ++number, level)) return;
    }
}

void LevelQuery::ReportLevelItemIDsUsage() const {
    std::string text = "Level Number,Level Name,IDs\n";
    LoopThroughLevelIDs([&](const std::vector<int>& ids, int number, const SOLevel& level) {
        text += fmt::format("{0},{1}, {2}\n", number, level.Name(), fmt::join(ids, ";"));
        return true;
    });
    SaveReport("LevelItemIDsUsage.csv", text);
}

void LevelQuery::ReportLevelItemNewIDsAndCounts() const {
    std::string text = "Level Number,Total Unique IDs Needed,New Item IDs\n";
    std::set<int> seen;
    LoopThroughLevelIDs([&](std::vector<int> ids, int number, const SOLevel&) {
        // Only ids that no earlier level used remain. Levels with {1, 2, 3} and {2, 3, 4} give the
        // rows "1,3,1;2;3" and "2,4,4".
        std::erase_if(ids, [&](int id) { return seen.contains(id); });
        seen.insert(ids.begin(), ids.end());
        text += fmt::format("{0},{1},{2}\n", number, seen.size(), fmt::join(ids, ";"));
        return true;
    });
    SaveReport("LevelItemNewIDsAndCounts.csv", text);
}

std::string LevelQuery::CheckHighestLevelFixedID() const {
    std::string firstUncovered;
    LoopThroughLevelIDs([&](const std::vector<int>& ids, int number, const SOLevel&) {
        const bool covered = std::ranges::all_of(ids, [&](int id) { return _fixedIDConfig.HasSpriteWithID(id); });
        // Returning false ends the walk, so this is the first level with an id that lacks a
        // sprite. The text stays empty if there is none.
        if (!covered) firstUncovered = std::to_string(number);
        return covered;
    });
    return firstUncovered;
}

}  // namespace Game
