/*
 * Lays children out in a line along one axis and aligns them singly on the other. MeasureChild
 * supplies the sizes both to Measure, which totals them for the parent, and to the placing
 * methods, which share out the room the node really has. PlaceInCell then either stretches a child
 * to its cell or aligns it inside.
 */
#include "engine/ui/layout/linear_layout_group.h"

namespace Engine {

LayoutSizes LinearLayoutGroup::MeasureChild(const Node& child, Axis axis) const {
    const float ownSize = child.SizeDelta()[axis];
    // A child whose size is not controlled gives its own size as both minimum and preferred, so
    // its cell does not grow between the two.
    LayoutSizes sizes = Controls(axis) ? Layout::Measure(child, axis) : LayoutSizes{ownSize, ownSize, 0};
    if (axis == kHorizontal ? expandChildWidth : expandChildHeight) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayoutGroup::Measure(Axis axis) const {
    const bool along = axis == _direction;
    // Along the line sizes add up; across it the largest child decides.
    const auto combine = [along](float total, float size) { return along ? total + size : std::max(total, size); };
    const auto children = LayoutChildren();
    LayoutSizes total{0, 0, 0};
    for (const Node* child : children) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        total = {combine(total.min, sizes.min), combine(total.preferred, sizes.preferred),
                 combine(total.flexible, sizes.flexible)};
    }
    const float gaps = along && !children.empty() ? spacing * float(children.size() - 1) : 0;
    const float extra = gaps + padding.Total(axis);
    return {total.min + extra, total.preferred + extra, total.flexible};
}

void LinearLayoutGroup::PlaceChildren(Axis axis) {
    axis == _direction ? PlaceAlong(axis) : PlaceAcross(axis);
}

// Children grow from their minimum to their preferred sizes together; room beyond that goes to the flexible ones.
void LinearLayoutGroup::PlaceAlong(Axis axis) {
    const LayoutSizes total = Measure(axis);
    const float room = GetNode().Size()[axis];
    // With a total minimum of 100, a preferred total of 200 and a room of 150, growth is 0.5 and
    // each child gets halfway between its own two sizes.
    const float growth = InverseLerp(total.min, total.preferred, room);
    const float spare = total.flexible > 0 ? std::max(0.0f, room - total.preferred) : 0;
    // This includes padding and gaps, as Measure adds both, so the padding is taken off again for
    // StartOffset.
    const float used = Lerp(total.min, total.preferred, growth) + spare;
    // A line that is too long overflows at its end, whatever the alignment, so that its start stays in reach.
    float offset = std::max(padding.Leading(axis), StartOffset(axis, used - padding.Total(axis)));

    const auto children = LayoutChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        Node& child = *children[reverseOrder ? children.size() - 1 - i : i];
        const LayoutSizes sizes = MeasureChild(child, axis);
        float cell = Lerp(sizes.min, sizes.preferred, growth);
        // Spare room is above zero only when the total weight is, so the division holds. A spare
        // 100 over weights 1 and 3 gives 25 and 75.
        if (spare > 0) cell += spare * sizes.flexible / total.flexible;
        PlaceInCell(child, axis, offset, cell);
        offset += cell + spacing;
    }
}

void LinearLayoutGroup::PlaceAcross(Axis axis) {
    const float room = GetNode().Size()[axis] - padding.Total(axis);
    for (Node* child : LayoutChildren()) {
        const LayoutSizes sizes = MeasureChild(*child, axis);
        // A flexible child fills the room and others stop at their preferred size, but the minimum
        // wins over both: in a room of 100, a minimum of 120 gives 120 and overflows.
        const float cell = std::max(sizes.min, sizes.flexible > 0 ? room : std::min(room, sizes.preferred));
        PlaceInCell(*child, axis, StartOffset(axis, cell), cell);
    }
}

void LinearLayoutGroup::PlaceInCell(Node& child, Axis axis, float offset, float cellSize) {
    if (Controls(axis)) {
        Place(child, axis, offset, cellSize);
    } else {
        // The child keeps its size and is aligned within the cell: 60 wide in a cell of 100,
        // centred, it moves on by 20.
        Place(child, axis, offset + (cellSize - child.SizeDelta()[axis]) * AlignmentOn(axis));
    }
}

}  // namespace Engine
