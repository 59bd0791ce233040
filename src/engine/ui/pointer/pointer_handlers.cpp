/*
 * Converts an event's screen position on each call, taking the node's own depth for its local
 * space.
 */
#include "engine/ui/pointer/pointer_handlers.h"

#include "engine/scene/camera.h"

namespace Engine {

Vec2 PointerEvent::WorldPosition() const {
    return ScreenToWorld(position);
}

Vec2 PointerEvent::LocalPosition(const Node& node) const {
    return node.InverseTransformPoint({WorldPosition(), node.Position().z});
}

}  // namespace Engine
