/*
 * Holds the start and end of each child's move and places all of them for one shared progress
 * value. An arranger fills it with Clear and Add, then calls Place once or for every step of an
 * animation.
 */
#include "framework/ui/layout/arrangement.h"

#include <algorithm>

namespace Quendel {

using namespace Engine;

std::vector<Ref<Node>> Arrangement::ActiveChildren(const Node& container, std::span<const Ref<Node>> except) {
    std::vector<Ref<Node>> children;
    for (Node* child : container.Children()) {
        if (child->IsActive() && std::ranges::count(except, Ref(child)) == 0) children.emplace_back(child);
    }
    return children;
}

float Arrangement::Remap(const Curve& curve, float progress) {
    return curve.Keys().size() >= 2 ? curve.Evaluate(progress) : progress;
}

void Arrangement::Add(Node& child, Vec2 to, std::optional<Vec3> from) {
    Vec3 start =
        from.value_or(_space == ArrangeSpace::Anchored ? Vec3(child.AnchoredPosition(), 0) : child.LocalPosition());
    // A start passed in by the caller is flattened too. In Local the start keeps its z, which then
    // runs to 0 along the way.
    if (_space == ArrangeSpace::LocalFlat) start.z = 0;
    _moves.push_back({child, start, Vec3(to, 0)});
}

void Arrangement::Place(float progress) const {
    for (const Move& move : _moves) {
        // Children may be destroyed during an animation; their moves are skipped and the others go
        // on.
        if (!move.child) continue;
        const Vec3 place = glm::mix(move.from, move.to, progress);
        if (_space == ArrangeSpace::Anchored) {
            move.child->SetAnchoredPosition(place);
        } else {
            move.child->SetLocalPosition(place);
        }
    }
}

void Arrangement::Tell(void (ITweenItem::*hook)()) const {
    // A copy, since a child may answer by arranging again.
    for (const Move& move : std::vector(_moves)) {
        ITweenItem::Tell(move.child, hook);
    }
}

// For four children, First gives 0, 1, 2, 3, Last gives -3, -2, -1, 0, and Middle gives -1.5,
// -0.5, 0.5, 1.5.
float StepsFromOrigin(LineOrigin origin, int index, int count) {
    switch (origin) {
        case LineOrigin::First: return float(index);
        case LineOrigin::Last: return float(index - (count - 1));
        case LineOrigin::Middle: return float(index) - float(count - 1) / 2;
    }
    return 0;
}

}  // namespace Quendel
