// The base of the components that place their node's active children. It anchors them to its top left corner, and moves
// them only when the layout changes, so a child may be tweened in between.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/layout/layout.h"

namespace Engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Leading(Axis axis) const { return axis == kHorizontal ? left : top; }
    float Total(Axis axis) const { return axis == kHorizontal ? left + right : top + bottom; }
};

class LayoutGroup : public LayoutController, public LayoutSource {
public:
    Padding padding;
    Alignment childAlignment = Alignment::MiddleCenter;

    void Arrange(Axis axis, bool force) final;

protected:
    // Calls Place for each of LayoutChildren().
    virtual void PlaceChildren(Axis axis) = 0;

    // The active children that do not ignore the layout. Valid until the next call.
    std::span<Node* const> LayoutChildren() const;
    // `offset` runs from the group's left or top edge to the child's. Without a size the child keeps its own.
    void Place(Node& child, Axis axis, float offset, std::optional<float> size = {});
    // 0 for left or top, 1 for right or bottom.
    float AlignmentOn(Axis axis) const;
    // Where content of that extent begins, given the padding and the alignment.
    float StartOffset(Axis axis, float extent) const;

private:
    struct Placement {
        Ref<Node> child;
        float position = 0;

        bool operator==(const Placement&) const = default;
    };
    struct Plan {
        std::vector<Placement> placements;
        uint32_t childrenRevision = 0;

        bool operator==(const Plan&) const = default;
    };

    mutable std::vector<Node*> _children;
    Plan _draft;
    std::array<Plan, 2> _applied;
};

}  // namespace Engine
