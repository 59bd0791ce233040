/*
 * On the vertical pass, measures how far the floor's highest corner stands above the parent's foot
 * and lifts the node by what exceeds the margin: 180 with a margin of 40 gives 140.
 */
#include "game/kit/keep_above.h"

#include <algorithm>
#include <utility>

namespace Game::Kit {

using namespace Engine;

void KeepAbove::Arrange(Axis axis, bool /*force*/) {
    if (axis != kVertical) return;
    Node& node = GetNode();
    float lift = 0;
    if (const Node* floor = _floor.Get(); floor != nullptr && floor->IsActiveInHierarchy()) {
        const auto corners = floor->WorldCorners();
        const float top = std::ranges::max(corners, {}, [](const Vec3& corner) { return corner.y; }).y;
        const Node& parent = *node.Parent();
        const float height = parent.InverseTransformPoint({0, top, 0}).y - parent.LocalRect().Min().y;
        lift = std::max(height - _margin, 0.0f);
    }
    // Writes the offsets only when the lift changes; the other three sides go to 0.
    if (std::exchange(_lift, lift) != lift) node.SetOffsets({0, lift}, {0, 0});
}

}  // namespace Game::Kit
