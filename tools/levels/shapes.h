// The board shapes that levels are made on: where the shelves stand, and what kind each is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/level/records/level_info.h"

namespace Levels {

struct ShapeCell {
    int posX = 0;
    int posY = 0;
    Game::CellType type = Game::CellType::CellNormal;
    Game::ShelfMoveType move = Game::ShelfMoveType::None;
    float speed = 0;
    // A conveyor row reaches past both sides of the widest window, and carries the goods of this many of its shelves,
    // spread over all of them. 0 for any other cell.
    int rowWorth = 0;

    int Places() const { return type == Game::CellType::CellOneSlot || type == Game::CellType::CellSingleMove ? 1 : 3; }
};

struct Shape {
    std::string name;
    std::vector<ShapeCell> cells;
};

// Throws for a name that is not in the catalogue.
const Shape& FindShape(std::string_view name);
const std::vector<Shape>& AllShapes();

}  // namespace Levels
