/*
 * Decides where a cell stands, whether it is within the board's height, and which shelf it
 * becomes. The grid position is shifted, corrected for narrow cells and then scaled, and both the
 * height rule and the placement use that same result.
 */
#include "game/level/loading/cell_placement.h"

namespace Game {

namespace {

constexpr int kColumnShift = 3;
constexpr float kRowShift = -6;
constexpr float kGridScale = 1.08f;
constexpr Engine::Vec2 kSingleShift{1.963f, 0.1668f};
constexpr float kSingleConveyorShift = 1.99f;
constexpr float kSingleConveyorSpread = 0.02f;
constexpr float kFallingLift = 1.5f;
constexpr float kLowestY = -20.5f;
constexpr float kHighestY = 0.9f;

Engine::Vec2 PositionOf(const CellInfo& cell) {
    // The shifts are in grid units, as scaling comes last. A normal cell at (0, 0) becomes (3, -6)
    // and then (3.24, -6.48).
    Engine::Vec2 position{float(cell.posX) + kColumnShift, float(cell.posY) + kRowShift};
    if (cell.CellType() == CellType::CellOneSlot) position -= kSingleShift;
    if (cell.CellType() == CellType::CellSingleMove) {
        position.x -= kSingleConveyorShift;
        position.x += position.x * kSingleConveyorSpread;
    }
    return position * kGridScale;
}

std::optional<ShelfType> ShelfTypeOf(CellType type) {
    switch (type) {
        case CellType::CellNormal: return ShelfType::Normal;
        case CellType::CellSingleMove: return ShelfType::SingleMove;
        case CellType::CellOneSlot: return ShelfType::Single;
        case CellType::CellMove: return ShelfType::NormalMove;
    }
    // Reached by numbers outside the enum, which a level file can hold.
    return {};
}

}  // namespace

std::optional<CellPlacement> CellPlacement::Of(const CellInfo& cell) {
    const Engine::Vec2 position = PositionOf(cell);
    const auto type = PassesHeightRule(cell) ? ShelfTypeOf(cell.CellType()) : std::nullopt;
    // An empty type also differs from Single, so a falling cell gets its normal shelf even when it
    // is out of bounds or of an unknown type. The lift is added after scaling: -6.48 becomes
    // -4.98.
    if (cell.MoveType() == ShelfMoveType::Falling && type != ShelfType::Single) {
        return CellPlacement{.isFalling = true, .position = {position.x, position.y + kFallingLift}};
    }
    if (!type) return {};
    return CellPlacement{.type = *type, .position = position};
}

bool CellPlacement::PassesHeightRule(const CellInfo& cell) {
    const bool sideways =
        cell.MoveType() == ShelfMoveType::LeftToRight || cell.MoveType() == ShelfMoveType::RightToLeft;
    // Single conveyors, and wide ones that do not run sideways, may stand at any height. For a
    // normal cell the bounds admit posY from -12 to 6.
    const bool bounded = cell.CellType() == CellType::CellNormal || cell.CellType() == CellType::CellOneSlot ||
                         (cell.CellType() == CellType::CellMove && sideways);
    return !bounded || IsValidYPos(PositionOf(cell).y);
}

bool CellPlacement::IsValidYPos(float yPos) {
    return yPos >= kLowestY && yPos <= kHighestY;
}

}  // namespace Game
