#include "asset_writer.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/json_binding.h"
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
constexpr Band kBands[] = {
    {kLowestRating, 1300, LevelDifficultType::Easy},  {1300, 1450, LevelDifficultType::EasyPlus},
    {1450, 1600, LevelDifficultType::Medium},         {1600, 1750, LevelDifficultType::MediumPLus},
    {1750, kHighestRating, LevelDifficultType::Hard},
};

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream output(file, std::ios::binary);
    output << text;
    if (!output) throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
}

// A named list whose items stand one to a line.
std::string ListText(const std::string& name, const std::vector<std::string>& items,
                     std::string_view separator = ",\n    ") {
    std::string text = fmt::format("{{\n  \"name\": \"{}\",\n  \"items\": [\n    ", name);
    for (size_t i = 0; i < items.size(); ++i) {
        text += items[i];
        if (i + 1 < items.size()) text += separator;
    }
    return text + "\n  ]\n}\n";
}

std::string TiersText(const std::vector<Game::DifficultConfig>& tiers) {
    return Engine::ToJsonText(tiers);
}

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

// The plain order, and one in which each kind of conveyor comes a few levels sooner.
std::vector<int> MovingEarlyOrder(const std::vector<PlannedLevel>& plan) {
    std::vector<int> order;
    for (const PlannedLevel& level : plan)
        order.push_back(level.number);
    constexpr int kSooner = 4;
    for (const auto& kinds : {std::initializer_list<std::string_view>{"belt", "twin-belts", "belt-stack", "runway"},
                              std::initializer_list<std::string_view>{"lift", "paternoster"}}) {
        const auto first = std::ranges::find_if(plan, [&](const PlannedLevel& level) { return IsShape(level, kinds); });
        if (first == plan.end() || first->number <= kSooner + 5) continue;
        const auto at = std::ranges::find(order, first->number);
        std::rotate(at - kSooner, at, at + 1);
    }
    return order;
}

std::string OrderText(const std::string& name, const std::vector<int>& order) {
    std::vector<std::string> rows;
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

std::string LevelText(const Game::LevelInfo& level) {
    std::string text = fmt::format("{{\n  \"numberCellLock\": {},\n  \"maxUniqueColors\": {},\n  \"cells\": [\n",
                                   level.numberCellLock, level.maxUniqueColors);
    for (size_t i = 0; i < level.cells.size(); ++i) {
        const Game::CellInfo& cell = level.cells[i];
        std::string layers;
        for (const auto& layer : cell.itemsLayer) {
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
    for (size_t i = 0; i < levels.size(); ++i) {
        Write(assets / "levels" / (Engine::FormatValue(plan[i].number, "000") + ".json"), LevelText(levels[i]));
    }
    const auto config = assets / "config" / "levels";

    std::vector<std::string> curves;
    for (const PlannedLevel& level : plan) {
        curves.push_back(
            Engine::ToJsonText(Curve(fmt::format("Level {}", level.number), level.difficulty), {.enumNames = true}));
    }
    Write(config / "LevelCurves.json", ListText("LevelCurves", curves));

    std::vector<std::string> bands;
    std::vector<std::string> definitions;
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
    Write(config / "LevelDifficultConfigDynamicCollection_Default.json",
          ListText("LevelDifficultConfigDynamicCollection_Default", bands));
    Write(config / "LevelDifficultConfigCurveDefinition.json",
          ListText("LevelDifficultConfigCurveDefinition", definitions));

    std::vector<int> plain;
    for (const PlannedLevel& level : plan)
        plain.push_back(level.number);
    Write(config / "LevelOrderDefinition_Optimize_1_5.json", OrderText("LevelOrderDefinition_Optimize_1_5", plain));
    Write(config / "LevelOrderDefinitionMovingEarly.json",
          OrderText("LevelOrderDefinitionMovingEarly", MovingEarlyOrder(plan)));
}

}  // namespace Levels
