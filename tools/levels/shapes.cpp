#include "shapes.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Levels {
namespace {

using Game::CellType;
using Game::ShelfMoveType;

// Rows are four grid steps apart, and a board's rows sit around this one.
constexpr int kRowStep = 4;
constexpr int kMiddleRow = -2;
constexpr float kSidewaysSpeed = 1.2f;
constexpr float kUpDownSpeed = 1.0f;
// Shelves of a sideways conveyor stand edge to edge, in a loop centred on the board that reaches past both sides of the
// widest window with a shelf to spare, so that no end of the row ever shows and a shelf wraps round out of sight.
constexpr int kBeltShelves = 7;
constexpr int kBeltStep = 6;
constexpr int kSingleBeltShelves = 17;
constexpr int kSingleBeltStep = 2;
// A row carries the goods that this many of its shelves would hold, spread over all of them.
constexpr int kBeltWorth = 4;
constexpr int kSingleBeltWorth = 5;

// Where the shelves of one row stand, by the row's letter.
std::vector<ShapeCell> Row(std::string_view token, int posY) {
    const auto normals = [&](std::initializer_list<int> xs) {
        std::vector<ShapeCell> row;
        for (const int x : xs)
            row.push_back({.posX = x, .posY = posY});
        return row;
    };
    const auto singles = [&](std::initializer_list<int> xs, std::vector<ShapeCell> row = {}) {
        for (const int x : xs) {
            row.push_back({.posX = x, .posY = posY, .type = CellType::CellOneSlot});
        }
        return row;
    };
    // Centred on grid column -3, the board's middle; a single conveyor shelf stands a column to the right of that.
    const auto belt = [&](CellType type, ShelfMoveType move) {
        const bool isSingle = type == CellType::CellSingleMove;
        const int count = isSingle ? kSingleBeltShelves : kBeltShelves;
        const int step = isSingle ? kSingleBeltStep : kBeltStep;
        const int first = (isSingle ? -1 : -3) - step * (count / 2);
        std::vector<ShapeCell> row;
        for (int i = 0; i < count; ++i) {
            row.push_back({.posX = first + step * i,
                           .posY = posY,
                           .type = type,
                           .move = move,
                           .speed = kSidewaysSpeed,
                           .rowWorth = isSingle ? kSingleBeltWorth : kBeltWorth});
        }
        return row;
    };
    if (token == "3") return normals({-9, -3, 3});
    if (token == "2") return normals({-6, 0});
    if (token == "1") return normals({-3});
    if (token == "w") return normals({-9, 3});
    if (token == "s5") return singles({-7, -4, -1, 2, 5});
    if (token == "s4") return singles({-7, -3, 1, 5});
    if (token == "s3") return singles({-5, -1, 3});
    if (token == "s2") return singles({-3, 1});
    if (token == "1s") return singles({-6, 4}, normals({-3}));
    if (token == "ws") return singles({-1}, normals({-9, 3}));
    if (token == ">") return belt(CellType::CellMove, ShelfMoveType::LeftToRight);
    if (token == "<") return belt(CellType::CellMove, ShelfMoveType::RightToLeft);
    if (token == "s>") return belt(CellType::CellSingleMove, ShelfMoveType::LeftToRight);
    if (token == "s<") return belt(CellType::CellSingleMove, ShelfMoveType::RightToLeft);
    throw std::invalid_argument(fmt::format("There is no row '{}'.", token));
}

// Rows from the top, split by '|'.
Shape Rows(std::string name, std::string_view rows) {
    std::vector<std::string_view> tokens;
    for (size_t start = 0;;) {
        const size_t end = rows.find('|', start);
        tokens.push_back(rows.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const int count = int(tokens.size());
    // Centred on the middle row.
    const int top = kMiddleRow + kRowStep * (count - 1) / 2;
    Shape shape{.name = std::move(name)};
    for (int i = 0; i < count; ++i) {
        for (const ShapeCell& cell : Row(tokens[size_t(i)], top - kRowStep * i))
            shape.cells.push_back(cell);
    }
    return shape;
}

// A column of conveyor shelves that runs up or down through every row, and out of sight.
void AddUpDownColumn(Shape& shape, int posX, ShelfMoveType move, int lowest, int count) {
    for (int i = 0; i < count; ++i) {
        shape.cells.push_back({.posX = posX,
                               .posY = lowest + kRowStep * i,
                               .type = CellType::CellMove,
                               .move = move,
                               .speed = kUpDownSpeed});
    }
}

// Falling columns stand on the given row; their higher floors wait above the board.
void AddFallingColumn(Shape& shape, int posX, int lowest, int floors) {
    for (int i = 0; i < floors; ++i) {
        shape.cells.push_back({.posX = posX, .posY = lowest + kRowStep * i, .move = ShelfMoveType::Falling});
    }
}

std::vector<Shape> MakeShapes() {
    std::vector<Shape> shapes{
        Rows("square", "2|2"),        Rows("block", "3|3"),         Rows("hourglass", "3|2|3"),
        Rows("diamond", "2|3|2"),     Rows("grid", "3|3|3"),        Rows("pyramid", "1|2|3"),
        Rows("funnel", "3|2|1"),      Rows("cross", "w|2|w"),       Rows("ring", "3|w|3"),
        Rows("pillars", "2|2|2"),     Rows("canopy", "s5|3|3"),     Rows("sandwich", "3|s5|3"),
        Rows("footing", "3|3|s5"),    Rows("lantern", "1s|3|1s"),   Rows("bowtie", "ws|2|ws"),
        Rows("ladder", "s4|2|s4"),    Rows("tower", "3|3|3|3"),     Rows("barrel", "2|3|3|2"),
        Rows("spool", "3|2|2|3"),     Rows("vase", "w|3|3|w"),      Rows("frame", "s3|3|3|s3"),
        Rows("zigzag", "3|1s|3|1s"),  Rows("terrace", "2|s4|3|s5"), Rows("castle", "3|w|3|w|3"),
        Rows("skyline", "3|3|3|3|3"), Rows("totem", "2|3|s5|3|2"),  Rows("beads", "s5|2|s5|2"),
        Rows("belt", "3|>|3"),        Rows("twin-belts", ">|2|<"),  Rows("belt-stack", "3|<|3|>"),
        Rows("runway", "s5|>|3|s4"),  Rows("sushi", "3|s>|3"),      Rows("tram", "2|s<|3|>"),
        Rows("market", "s>|3|2|s<"),
    };
    // Conveyor columns reach past both ends of the board, so that they wrap out of sight.
    Shape lift{.name = "lift"};
    AddUpDownColumn(lift, -9, Game::ShelfMoveType::Up, -14, 8);
    for (const ShapeCell& cell : Rows("", "1|1|1").cells)
        lift.cells.push_back(cell);
    AddUpDownColumn(lift, 3, Game::ShelfMoveType::Down, -14, 8);
    shapes.push_back(lift);

    Shape paternoster{.name = "paternoster"};
    AddUpDownColumn(paternoster, -9, Game::ShelfMoveType::Down, -14, 8);
    AddUpDownColumn(paternoster, -3, Game::ShelfMoveType::Up, -14, 8);
    AddUpDownColumn(paternoster, 3, Game::ShelfMoveType::Down, -14, 8);
    shapes.push_back(paternoster);

    // Falling floors stand on rows that leave the top floor in full view and the next one wholly out of it.
    Shape stacks{.name = "stacks"};
    for (const int x : {-9, -3, 3})
        AddFallingColumn(stacks, x, -7, 6);
    shapes.push_back(stacks);

    Shape chimneys{.name = "chimneys"};
    for (const int x : {-6, 0})
        AddFallingColumn(chimneys, x, -11, 7);
    for (const ShapeCell& cell : Rows("", "s2|s2").cells) {
        ShapeCell side = cell;
        side.posX = cell.posX == -3 ? -9 : 7;
        chimneys.cells.push_back(side);
    }
    shapes.push_back(chimneys);

    Shape silo{.name = "silo"};
    for (const int x : {-9, 3})
        AddFallingColumn(silo, x, -11, 7);
    AddFallingColumn(silo, -3, -7, 6);
    shapes.push_back(silo);
    return shapes;
}

}  // namespace

const std::vector<Shape>& AllShapes() {
    static const std::vector<Shape> shapes = MakeShapes();
    return shapes;
}

const Shape& FindShape(std::string_view name) {
    for (const Shape& shape : AllShapes()) {
        if (shape.name == name) return shape;
    }
    throw std::invalid_argument(fmt::format("There is no shape '{}'.", name));
}

}  // namespace Levels
