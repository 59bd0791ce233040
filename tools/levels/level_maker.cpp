#include "level_maker.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "shapes.h"

namespace Levels {
namespace {

using Game::CellInfo;
using Game::LevelDifficultType;
using Game::LevelInfo;

// A single shelf shows one item at a time, so it is stocked deeper.
constexpr int kSingleExtraLayers = 2;
// Places left empty in the two front layers, for golden items.
constexpr int kGoldenPlaces = 4;
constexpr int kEarlyLevels = 10;
constexpr int kFirstGoods = 10;

int LayersOf(const ShapeCell& cell, int depth) {
    return cell.Places() == 1 ? depth + kSingleExtraLayers : depth;
}

// The layers of each cell. A conveyor row spreads the layers of the shelves that it is worth over all of its shelves,
// as evenly as whole layers allow, and each of them gets one at least.
std::vector<int> LayerCounts(const Shape& shape, int depth) {
    std::vector<int> layers;
    std::map<std::tuple<int, Game::CellType, Game::ShelfMoveType>, std::vector<size_t>> rows;
    for (size_t c = 0; c < shape.cells.size(); ++c) {
        const ShapeCell& cell = shape.cells[c];
        layers.push_back(LayersOf(cell, depth));
        if (cell.rowWorth > 0) rows[{cell.posY, cell.type, cell.move}].push_back(c);
    }
    for (const auto& [key, row] : rows) {
        const ShapeCell& first = shape.cells[row.front()];
        const int total = first.rowWorth * LayersOf(first, depth);
        const int count = int(row.size());
        if (total < count) throw std::runtime_error(fmt::format("'{}' is too shallow for its conveyors.", shape.name));
        for (int i = 0; i < count; ++i)
            layers[row[size_t(i)]] = total * (i + 1) / count - total * i / count;
    }
    return layers;
}

bool IsNormal(const CellInfo& cell) {
    return cell.CellType() == Game::CellType::CellNormal || cell.MoveType() == Game::ShelfMoveType::Falling;
}

int GoodsOn(const CellInfo& cell) {
    int count = 0;
    for (const auto& layer : cell.itemsLayer) {
        count += int(std::ranges::count_if(layer.items, Game::ItemsInLayerCell::IsGoods));
    }
    return count;
}

// How many goods each place of each shelf holds: 1 or 0. The back layers give up places first, and every layer keeps
// a goods item as long as one behind it has any.
std::vector<std::vector<std::vector<int>>> Occupancy(const Shape& shape, const std::vector<int>& layerCounts,
                                                     const PlannedLevel& plan, int itemCount,
                                                     Engine::RandomGenerator& chance) {
    std::vector<std::vector<std::vector<int>>> places;
    int capacity = 0;
    for (size_t c = 0; c < shape.cells.size(); ++c) {
        const int placesPerLayer = shape.cells[c].Places();
        places.emplace_back(size_t(layerCounts[c]), std::vector<int>(size_t(placesPerLayer), 1));
        capacity += placesPerLayer * layerCounts[c];
    }
    int toFree = capacity - itemCount;
    const auto filled = [](const std::vector<int>& layer) { return int(std::ranges::count(layer, 1)); };

    // A few gaps in the front two layers of normal shelves, where golden items can go.
    const bool wantsGoldenPlaces = plan.fill < 1;
    for (int gap = 0; wantsGoldenPlaces && gap < kGoldenPlaces && toFree > 0; ++gap) {
        // Both layers that show get some, where the shelves have them.
        std::vector<std::pair<size_t, size_t>> open;
        for (const size_t l : {size_t(gap % 2), size_t(1 - gap % 2)}) {
            for (size_t c = 0; c < places.size(); ++c) {
                if (l < places[c].size() && places[c][l].size() == 3 && filled(places[c][l]) == 3) {
                    open.emplace_back(c, l);
                }
            }
            if (!open.empty()) break;
        }
        if (open.empty()) break;
        const auto [c, layer] = open[chance.Index(open.size())];
        places[c][layer][chance.Index(3)] = 0;
        --toFree;
    }
    // The rest from the back of the shelves, spread over them.
    while (toFree > 0) {
        std::vector<size_t> deepest;
        size_t most = 0;
        for (size_t c = 0; c < places.size(); ++c) {
            const size_t layers = places[c].size();
            if (layers <= 1 && filled(places[c][0]) <= 1) continue;
            if (layers > most) deepest.clear(), most = layers;
            if (layers == most) deepest.push_back(c);
        }
        if (deepest.empty()) throw std::runtime_error("The shape cannot hold so few goods.");
        auto& layers = places[deepest[chance.Index(deepest.size())]];
        auto& back = layers.back();
        const auto place = std::ranges::find(back, 1);
        *place = 0;
        if (filled(back) == 0) layers.pop_back();
        --toFree;
    }
    return places;
}

std::vector<int> ChooseIds(const PlannedLevel& plan, Engine::RandomGenerator& chance) {
    // The first goods differ most in colour, and are the first that a player meets.
    const bool isEarly = plan.number <= kEarlyLevels && plan.kinds <= kFirstGoods;
    std::vector<int> ids(size_t(isEarly ? kFirstGoods : kGoodsCount));
    std::iota(ids.begin(), ids.end(), 1);
    Engine::Shuffle(ids, chance);
    ids.resize(size_t(plan.kinds));
    return ids;
}

}  // namespace

LevelInfo MakeLevel(const PlannedLevel& plan, uint64_t seed) {
    const Shape& shape = FindShape(plan.shape);
    if (plan.kinds > std::min(kGoodsCount, Game::Constant::BASE_MAX_NUMBER_OF_UNIQUE_IDS)) {
        throw std::runtime_error(fmt::format("Level {} asks for too many kinds.", plan.number));
    }
    Engine::RandomGenerator chance{int64_t(seed)};

    const std::vector<int> layerCounts = LayerCounts(shape, plan.depth);
    int capacity = 0;
    for (size_t c = 0; c < shape.cells.size(); ++c)
        capacity += shape.cells[c].Places() * layerCounts[c];
    // Whole boxes of every kind.
    const int itemCount = int(float(capacity) * plan.fill) / 3 * 3;
    if (itemCount < 3 * plan.kinds)
        throw std::runtime_error(fmt::format("Level {} is too small for its kinds.", plan.number));

    const auto places = Occupancy(shape, layerCounts, plan, itemCount, chance);
    const std::vector<int> ids = ChooseIds(plan, chance);
    std::vector<int> goods;
    for (int triple = 0; triple < itemCount / 3; ++triple) {
        goods.insert(goods.end(), 3, ids[size_t(triple) % ids.size()]);
    }
    Engine::Shuffle(goods, chance);

    LevelInfo level{.numberCellLock = plan.locks, .maxUniqueColors = Game::Constant::BASE_MAX_NUMBER_OF_UNIQUE_IDS};
    size_t next = 0;
    for (size_t c = 0; c < shape.cells.size(); ++c) {
        const ShapeCell& cell = shape.cells[c];
        CellInfo info{.posX = cell.posX,
                      .posY = cell.posY,
                      .cellType = int(cell.type),
                      .moveType = int(cell.move),
                      .speed = cell.speed};
        for (const auto& layer : places[c]) {
            Game::ItemsInLayerCell entries;
            for (const int held : layer)
                entries.items.push_back(held ? goods.at(next++) : 0);
            info.itemsLayer.push_back(std::move(entries));
        }
        level.cells.push_back(std::move(info));
    }

    const int locks = std::min(plan.locks, kMostLocks);
    if (locks > 0 && OpenItemsAtWorst(level) < kLockTurns * locks + kLockSlack) {
        throw std::runtime_error(fmt::format("Level {}: its locks could shut every pick away.", plan.number));
    }
    return level;
}

int OpenItemsAtWorst(const LevelInfo& level) {
    std::vector<int> normal;
    int total = 0;
    for (const CellInfo& cell : level.cells) {
        total += GoodsOn(cell);
        if (IsNormal(cell)) normal.push_back(GoodsOn(cell));
    }
    std::ranges::sort(normal, std::greater());
    const int locks = std::min({level.numberCellLock, kMostLocks, int(normal.size())});
    for (int i = 0; i < locks; ++i)
        total -= normal[size_t(i)];
    return total;
}

std::vector<Game::DifficultConfig> TiersOf(LevelDifficultType type) {
    switch (type) {
        case LevelDifficultType::None:
        case LevelDifficultType::NoBrain: return {{0, 0, 0}};
        case LevelDifficultType::Easy: return {{0, 0, 0}, {30, 0, 1}, {80, 0, 0}};
        case LevelDifficultType::EasyPlus: return {{0, 0, 1}, {30, 0, 1}, {80, 0, 0}};
        case LevelDifficultType::Medium: return {{0, 0, 1}, {25, 0, 2}, {75, 0, 1}};
        case LevelDifficultType::MediumPLus: return {{0, 0, 1}, {25, 1, 2}, {75, 0, 1}};
        case LevelDifficultType::Hard: return {{0, 0, 2}, {20, 1, 3}, {70, 0, 2}};
        case LevelDifficultType::HardPlus: return {{0, 1, 2}, {20, 1, 3}, {70, 1, 2}};
    }
    return {};
}

}  // namespace Levels
