// The kinds of shelf, and how a shelf moves. Level files store the numbers.
#pragma once

#include <cstdint>

namespace Game {

// What a level asks for.
enum class CellType : int32_t { CellNormal, CellSingleMove, CellOneSlot, CellMove };

// What is built for it.
enum class ShelfType : int32_t { Normal, Single, NormalMove, SingleMove };

enum class ShelfMoveType : int32_t { None, Falling, LeftToRight, RightToLeft, Up, Down };

}  // namespace Game
