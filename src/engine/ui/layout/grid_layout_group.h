// Puts its children in cells of one size, row by row from the top left.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    // 0 takes as many as fit the node's width.
    int columns = 0;
    // Aligns a last row that is not full by itself, not with the columns above it.
    bool alignLastRow = false;

    LayoutSizes Measure(Axis axis) const override;

protected:
    void PlaceChildren(Axis axis) override;

private:
    // Columns and rows.
    glm::ivec2 Shape(int cells) const;
    float Extent(Axis axis, int cells) const;
};

}  // namespace Engine
