/*
 * Lets a subclass draft where its children go, then moves them only if the draft differs from the
 * last one applied on that axis. Anchors and sizes are set while drafting, on every pass;
 * positions alone wait for the comparison.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/layout_element.h"

namespace Engine {
namespace {

constexpr Vec2 kTopLeft{0, 1};

bool IgnoresLayout(const Node& node) {
    const LayoutElement* element = node.Get<LayoutElement>();
    return element != nullptr && element->IsEnabled() && element->ignoreLayout;
}

}  // namespace

void LayoutGroup::Arrange(Axis axis, bool force) {
    _draft.placements.clear();
    _draft.childrenRevision = GetNode().ChildrenRevision();
    PlaceChildren(axis);
    // The comparison is with the last plan and not with where the children are now, which is what
    // leaves a tween undisturbed.
    if (!force && _draft == _applied[axis]) return;

    for (const Placement& placement : _draft.placements) {
        Vec2 position = placement.child->AnchoredPosition();
        position[axis] = placement.position;
        placement.child->SetAnchoredPosition(position);
    }
    _applied[axis] = _draft;
}

std::span<Node* const> LayoutGroup::LayoutChildren() const {
    _children.clear();
    for (Node* child : GetNode().Children()) {
        if (child->IsActive() && !IgnoresLayout(*child)) _children.push_back(child);
    }
    return _children;
}

void LayoutGroup::Place(Node& child, Axis axis, float offset, std::optional<float> size) {
    child.SetAnchor(kTopLeft);
    Vec2 childSize = child.SizeDelta();
    childSize[axis] = size.value_or(childSize[axis]);
    child.SetSizeDelta(childSize);
    // Offsets run downwards but y grows upwards. For a height of 40, a centred pivot and an offset
    // of 10, y is -10 + 40 * (0.5 - 1) = -30.
    const Vec2 position = Vec2(offset, -offset) + childSize * (child.Pivot() - kTopLeft);
    _draft.placements.push_back({child, position[axis]});
}

float LayoutGroup::AlignmentOn(Axis axis) const {
    const int index = int(childAlignment);
    // The alignments are listed in rows of three: MiddleRight is 5, so 5 % 3 gives 1 across and 5
    // / 3 gives 0.5 down.
    return float(axis == kHorizontal ? index % 3 : index / 3) / 2;
}

float LayoutGroup::StartOffset(Axis axis, float extent) const {
    return padding.Leading(axis) + (GetNode().Size()[axis] - padding.Total(axis) - extent) * AlignmentOn(axis);
}

}  // namespace Engine
