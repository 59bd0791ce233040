// A level as it is authored: shelves on a grid, each with its layers of item ids. This is the form of a level file.
#pragma once

#include <algorithm>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/level/constant.h"
#include "game/level/records/shelf_types.h"

namespace Game {

struct ItemsInLayerCell {
    static constexpr int kEmptyPlace = 0;
    // Holds a golden item while the collection event runs, and is empty otherwise.
    static constexpr int kGoldenPlace = -1;

    static constexpr bool IsGoods(int entry) { return entry != kEmptyPlace && entry != kGoldenPlace; }

    // Appends the item ids that `ids` lacks, for as long as it is shorter than the limit.
    void CollectIds(std::vector<int>& ids, int limit) const {
        for (const int entry : items) {
            const bool isNew = IsGoods(entry) && std::ranges::find(ids, entry) == ids.end();
            if (isNew && std::ssize(ids) < limit) ids.push_back(entry);
        }
    }

    // One entry for each place.
    std::vector<int> items;
};
BOOST_DESCRIBE_STRUCT(ItemsInLayerCell, (), (items))

struct CellInfo {
    int posX = 0;
    // Larger is higher.
    int posY = 0;
    int cellType = 0;
    int moveType = 0;
    // Of a conveyor.
    float speed = 0;
    // Front to back.
    std::vector<ItemsInLayerCell> itemsLayer;

    Game::CellType CellType() const { return Game::CellType{cellType}; }
    ShelfMoveType MoveType() const { return ShelfMoveType{moveType}; }
};
BOOST_DESCRIBE_STRUCT(CellInfo, (), (posX, posY, cellType, moveType, speed, itemsLayer))

struct LevelInfo {
    // How many normal shelves start locked; at most four do.
    int numberCellLock = 0;
    // Further item ids are folded onto the first this many.
    int maxUniqueColors = Constant::BASE_MAX_NUMBER_OF_UNIQUE_IDS;
    std::vector<CellInfo> cells;
};
BOOST_DESCRIBE_STRUCT(LevelInfo, (), (numberCellLock, maxUniqueColors, cells))

}  // namespace Game
