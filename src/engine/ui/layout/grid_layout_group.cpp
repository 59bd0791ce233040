/*
 * Works out a grid's shape from its cell count, then places each child by its column and row.
 * Measure and PlaceChildren share Shape and Extent, so the room asked for matches the room used.
 */
#include "engine/ui/layout/grid_layout_group.h"

namespace Engine {
namespace {

// Keeps rounding from costing a column that fits exactly.
constexpr float kSlack = 0.001f;

}  // namespace

glm::ivec2 GridLayoutGroup::Shape(int cells) const {
    int across = columns;
    if (across <= 0) {
        // Cells have one gap fewer than their number, so one spacing is added first: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110, three columns.
        const float room = GetNode().Size().x - padding.Total(kHorizontal) + spacing.x + kSlack;
        const float step = cellSize.x + spacing.x;
        across = std::max(1, step > 0 ? int(room / step) : cells);
    }
    return {std::min(across, cells), (cells + across - 1) / across};
}

float GridLayoutGroup::Extent(Axis axis, int cells) const {
    return cells > 0 ? float(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

LayoutSizes GridLayoutGroup::Measure(Axis axis) const {
    const int cells = int(LayoutChildren().size());
    const auto sizeOf = [&](int count) { return Extent(axis, count) + padding.Total(axis); };
    // The width is still open here, so the grid asks for one column at least and a single row at
    // best.
    if (axis == kHorizontal && columns <= 0) return {.min = sizeOf(std::min(1, cells)), .preferred = sizeOf(cells)};
    const float size = sizeOf(Shape(cells)[axis]);
    return {.min = size, .preferred = size};
}

void GridLayoutGroup::PlaceChildren(Axis axis) {
    const auto children = LayoutChildren();
    const int cells = int(children.size());
    const glm::ivec2 shape = Shape(cells);
    for (int i = 0; i < cells; ++i) {
        const glm::ivec2 cell(i % shape.x, i / shape.x);
        // With 7 cells in 3 columns, the last row is aligned as a block of 7 - 6 = 1.
        const glm::ivec2 block(alignLastRow ? std::min(shape.x, cells - cell.y * shape.x) : shape.x, shape.y);
        const float start = StartOffset(axis, Extent(axis, block[axis]));
        Place(*children[size_t(i)], axis, start + float(cell[axis]) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

}  // namespace Engine
