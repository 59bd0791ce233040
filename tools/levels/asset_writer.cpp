/*
 * Turns a plan and the levels made from it into the JSON files that the game loads: one file for
 * each level, then the curves, the rating bands and two level orders. WriteAssets drives it,
 * building each text in memory and handing it to WriteText, which makes the folders and throws on
 * failure. Level files come from LevelText, while the lists share the frame of ListText. The asset
 * folder must be set before WriteAssets runs, because the second order reads the game's own
 * configuration to learn which levels must stay put.
 */
#include "asset_writer.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/json_binding.h"
#include "game/config/remote/balancing_config.h"
#include "game/config/remote/live_ops_operation_config.h"
#include "level_maker.h"
#include "shapes.h"

namespace Levels {
namespace {

using Game::LevelDifficultType;

// Ratings start at 1500. The outer bands reach as far as a rating can go.
constexpr int kLowestRating = -100000;
constexpr int kHighestRating = 100000;
struct Band {
    int minRating;
    int maxRating;
    LevelDifficultType type;
};
// Each band begins at the rating where the one before it ends, so no rating between the outer
// limits is left out. The starting rating of 1500 lies in the Medium band.
constexpr Band kBands[] = {
    {kLowestRating, 1300, LevelDifficultType::Easy},  {1300, 1450, LevelDifficultType::EasyPlus},
    {1450, 1600, LevelDifficultType::Medium},         {1600, 1750, LevelDifficultType::MediumPLus},
    {1750, kHighestRating, LevelDifficultType::Hard},
};

// A named list whose items stand one to a line.
std::string ListText(const std::string& name, const std::vector<std::string>& items,
                     std::string_view separator = ",\n    ") {
    // Doubled braces are how fmt prints a single one. The name and the items go in as they are,
    // without escaping, so each item must already be valid JSON.
    std::string text = fmt::format("{{\n  \"name\": \"{}\",\n  \"items\": [\n    ", name);
    for (size_t i = 0; i < items.size(); ++i) {
        text += items[i];
        // JSON allows no comma after the last item, so the separator goes only between items. An
        // empty list still gives a valid empty array.
        if (i + 1 < items.size()) text += separator;
    }
    return text + "\n  ]\n}\n";
}

std::string TiersText(const std::vector<Game::DifficultConfig>& tiers) {
    return Engine::ToJsonText(tiers);
}

// The name is the key by which a level finds its curve: the play command looks for "Level 12" and
// fails if no curve has that name.
Game::LevelDifficultConfig Curve(std::string name, LevelDifficultType type) {
    Game::LevelDifficultConfig curve;
    curve.name = std::move(name);
    curve.difficultType = type;
    curve.SetTiers(TiersOf(type));
    return curve;
}

bool IsShape(const PlannedLevel& level, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, level.shape) != names.end();
}

bool IsEasy(const PlannedLevel& level) {
    return level.difficulty == LevelDifficultType::NoBrain || level.difficulty == LevelDifficultType::Easy ||
           level.difficulty == LevelDifficultType::EasyPlus;
}

// Levels that a tutorial or a feature's start is built around, which keep their places.
std::set<int> LevelsWithAJob() {
    std::set<int> levels;
    // A configuration that does not load adds nothing to the set, so its levels then count as free
    // to move.
    if (const auto balancing = Engine::Assets::LoadConfig<Game::BalancingConfig>("economy/Balancing")) {
        for (const auto& unlock : balancing->boosterUnlockLevels)
            levels.insert(unlock.pairedObject);
        for (const auto& unlock : balancing->powerUpUnlockLevels)
            levels.insert(unlock.pairedObject);
    }
    if (const auto liveOps =
            Engine::Assets::LoadConfig<Game::LiveOpsOperationConfigCollection>("economy/LiveOpsOperation")) {
        levels.insert(liveOps->collection.unlockLevel);
    }
    return levels;
}

// The first level that brings in something new: a depth, locks, or a kind of shelf.
std::set<int> Introductions(const std::vector<PlannedLevel>& plan) {
    std::set<int> levels;
    std::set<std::string> seen;
    for (const PlannedLevel& level : plan) {
        std::vector<std::string> things{fmt::format("depth {}", level.depth)};
        if (level.locks > 0) things.emplace_back("locks");
        for (const ShapeCell& cell : FindShape(level.shape).cells) {
            // Type and movement form one key, so a known type of shelf that moves in a new way
            // counts as new.
            things.push_back(fmt::format("cell {} {}", int(cell.type), int(cell.move)));
        }
        for (const auto& thing : things) {
            // The insert reports true only for a thing not met before, so the result depends on
            // the plan's order. The first level is in the set by its depth alone. If level 7 is
            // the first of depth 3, it joins too, and later levels of depth 3 do not unless they
            // bring something else.
            if (seen.insert(thing).second) levels.insert(level.number);
        }
    }
    return levels;
}

// The plain order, and one in which the first conveyor level trades places with an earlier easy level. A level's
// curve belongs to its place in the order, so an easy place stays easy.
std::vector<int> MovingEarlyOrder(const std::vector<PlannedLevel>& plan) {
    std::vector<int> order;
    for (const PlannedLevel& level : plan)
        order.push_back(level.number);
    constexpr int kSooner = 4;
    const auto belt = std::ranges::find_if(
        plan, [](const PlannedLevel& level) { return IsShape(level, {"belt", "twin-belts", "belt-stack", "runway"}); });
    // The swap trades places between two easy levels, so without a conveyor level, or with one
    // that is not easy, the plain order stands.
    if (belt == plan.end() || !IsEasy(*belt)) return order;
    const std::set<int> keep = LevelsWithAJob();
    const std::set<int> introductions = Introductions(plan);
    // Searches backwards from four places before the conveyor level and takes the nearest level
    // that is easy, has no job and introduces nothing. Levels 1 to 5 never move, so a conveyor
    // level at 9 or earlier stays where it is. With one at 20 the search starts at 16; if 14 is
    // the first that fits, place 14 gets level 20 and place 20 gets level 14. If none fits, the
    // plain order is returned.
    for (int number = belt->number - kSooner; number > 5; --number) {
        // Using the number less one as an index relies on the plan numbering its levels 1, 2, 3
        // and so on without gaps.
        const PlannedLevel& level = plan[size_t(number - 1)];
        if (!IsEasy(level) || keep.contains(number) || introductions.contains(number)) continue;
        std::swap(order[size_t(number - 1)], order[size_t(belt->number - 1)]);
        break;
    }
    return order;
}

std::string OrderText(const std::string& name, const std::vector<int>& order) {
    std::vector<std::string> rows;
    // Ten levels to a row, so 25 levels give rows of 10, 10 and 5. A row ends without a comma
    // because ListText adds the one between rows.
    for (size_t i = 0; i < order.size(); i += 10) {
        std::string row;
        for (size_t j = i; j < std::min(order.size(), i + 10); ++j) {
            row += fmt::format("{}\"{}\"", j == i ? "" : ", ", Engine::FormatValue(order[j], "000"));
        }
        rows.push_back(row);
    }
    return ListText(name, rows);
}

}  // namespace

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line ends as they are written, so the files have the same bytes on Windows
    // as elsewhere.
    std::ofstream output(file, std::ios::binary);
    output << text;
    // What the stream still holds is written as it closes, where a full disk shows.
    output.close();
    // A stream does not throw by default but keeps its failed state, so this one check covers
    // opening, writing and closing.
    if (!output) throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
}

std::string LevelText(const Game::LevelInfo& level) {
    std::string text = fmt::format("{{\n  \"numberCellLock\": {},\n  \"maxUniqueColors\": {},\n  \"cells\": [\n",
                                   level.numberCellLock, level.maxUniqueColors);
    for (size_t i = 0; i < level.cells.size(); ++i) {
        const Game::CellInfo& cell = level.cells[i];
        std::string layers;
        for (const auto& layer : cell.itemsLayer) {
            // The text is empty only before the first layer, which is what decides on the comma. A
            // cell without layers gives an empty array.
            layers += fmt::format("{}{{\"items\": [{}]}}", layers.empty() ? "" : ", ", fmt::join(layer.items, ", "));
        }
        text += fmt::format(
            R"(    {{"posX": {}, "posY": {}, "cellType": {}, "moveType": {}, "speed": {}, "itemsLayer": [{}]}})",
            cell.posX, cell.posY, cell.cellType, cell.moveType, cell.speed, layers);
        text += i + 1 < level.cells.size() ? ",\n" : "\n";
    }
    return text + "  ]\n}\n";
}

void WriteAssets(const std::filesystem::path& assets, const std::vector<PlannedLevel>& plan,
                 const std::vector<Game::LevelInfo>& levels) {
    // The two lists are matched by index: levels[i] must have been made from plan[i], and the plan
    // must be at least as long.
    for (size_t i = 0; i < levels.size(); ++i) {
        WriteText(assets / "levels" / (Engine::FormatValue(plan[i].number, "000") + ".json"), LevelText(levels[i]));
    }
    const auto config = assets / "config" / "levels";

    std::vector<std::string> curves;
    for (const PlannedLevel& level : plan) {
        curves.push_back(
            Engine::ToJsonText(Curve(fmt::format("Level {}", level.number), level.difficulty), {.enumNames = true}));
    }
    WriteText(config / "LevelCurves.json", ListText("LevelCurves", curves));

    std::vector<std::string> bands;
    std::vector<std::string> definitions;
    // One pass writes each band in two forms, so both files follow from the same table. The first
    // goes through SetTiers, and the second spells out the tiers as TiersOf gives them.
    for (const Band& band : kBands) {
        Game::LevelDifficultConfigDynamic curve;
        curve.minRating = band.minRating;
        curve.maxRating = band.maxRating;
        curve.difficultType = band.type;
        curve.SetTiers(TiersOf(band.type));
        bands.push_back(Engine::ToJsonText(curve, {.enumNames = true}));
        definitions.push_back(fmt::format(R"({{"ratingMin": {}, "ratingMax": {}, "curve": {}}})", band.minRating,
                                          band.maxRating, TiersText(TiersOf(band.type))));
    }
    WriteText(config / "LevelDifficultConfigDynamicCollection_Default.json",
              ListText("LevelDifficultConfigDynamicCollection_Default", bands));
    WriteText(config / "LevelDifficultConfigCurveDefinition.json",
              ListText("LevelDifficultConfigCurveDefinition", definitions));

    std::vector<int> plain;
    for (const PlannedLevel& level : plan)
        plain.push_back(level.number);
    WriteText(config / "LevelOrderDefinition_Optimize_1_5.json", OrderText("LevelOrderDefinition_Optimize_1_5", plain));
    WriteText(config / "LevelOrderDefinitionMovingEarly.json",
              OrderText("LevelOrderDefinitionMovingEarly", MovingEarlyOrder(plan)));
}

}  // namespace Levels
