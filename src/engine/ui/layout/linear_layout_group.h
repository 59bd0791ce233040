// Lines its children up in a row or a column. At first it only places them, and each keeps its own size.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Sizes the children by what they ask for (see LayoutSource).
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    // Shares spare room among all children, flexible or not.
    bool expandChildWidth = false;
    bool expandChildHeight = false;
    bool reverseOrder = false;

    LayoutSizes Measure(Axis axis) const override;

protected:
    LinearLayoutGroup(Axis direction, float gap) : spacing(gap), _direction(direction) {}

    void PlaceChildren(Axis axis) override;

private:
    bool Controls(Axis axis) const { return axis == kHorizontal ? controlChildWidth : controlChildHeight; }
    LayoutSizes MeasureChild(const Node& child, Axis axis) const;
    void PlaceAlong(Axis axis);
    void PlaceAcross(Axis axis);
    void PlaceInCell(Node& child, Axis axis, float offset, float cellSize);

    Axis _direction;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    explicit HorizontalLayoutGroup(float gap = 0) : LinearLayoutGroup(kHorizontal, gap) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    explicit VerticalLayoutGroup(float gap = 0) : LinearLayoutGroup(kVertical, gap) {}
};

}  // namespace Engine
