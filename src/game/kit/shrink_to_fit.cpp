#include "game/kit/shrink_to_fit.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"

namespace Game::Kit {

using namespace Engine;

void ShrinkToFit::Arrange(Axis axis, bool /*force*/) {
    if (axis != kVertical) return;
    Node& node = GetNode();
    const Vec2 ratio = (node.Parent()->Size() - _margin) / glm::max(node.Size(), 1.0f);
    const float scale = std::min({ratio.x, ratio.y, 1.0f});
    // Written only when it changes, so that the node can still be animated.
    if (scale > 0 && std::exchange(_scale, scale) != scale) node.SetLocalScale(scale);
}

}  // namespace Game::Kit
