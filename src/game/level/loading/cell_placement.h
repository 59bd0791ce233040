// Turns a cell of a level into the shelf that it makes and the place where that stands.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "game/level/records/level_info.h"

namespace Game {

struct CellPlacement {
    // None for a cell that is out of bounds or of an unknown type.
    static std::optional<CellPlacement> Of(const CellInfo& cell);
    // Whether the cell is on the board by its height alone, whatever a falling column would do with it.
    static bool PassesHeightRule(const CellInfo& cell);
    static bool IsValidYPos(float yPos);

    ShelfType type = ShelfType::Normal;
    bool isFalling = false;
    // In the shelf container.
    Engine::Vec2 position{};
};

}  // namespace Game
