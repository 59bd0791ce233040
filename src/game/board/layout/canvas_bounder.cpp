/*
 * Gives a node's rectangle on its canvas in world units and projects points onto its sides. The
 * canvas is searched for among the parents until one is found, then kept in _canvas for later
 * calls.
 */
#include "game/board/layout/canvas_bounder.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "game/common/extensions/canvas_positioning_extensions.h"

namespace Game {

using namespace Engine;

Canvas* CanvasBounder::Canvas() const {
    if (!_canvas) _canvas = GetNode().GetInParents<Engine::Canvas>();
    return _canvas.Get();
}

Vec3 CanvasBounder::GetPosition() const {
    if (Canvas() == nullptr) return Vec3(0);
    return {Vec2(CanvasPositioningExtensions::CanvasObjectToWorldPosition(GetNode(), *_canvas)), 0};
}

Vec2 CanvasBounder::GetSize() const {
    return Canvas() != nullptr ? CanvasPositioningExtensions::CanvasObjectToWorldSize(GetNode(), *_canvas) : Vec2(0);
}

Bounds CanvasBounder::GetBounds() const {
    return {GetPosition(), Vec3(GetSize(), 0)};
}

// Moves the point to the side's line, then clamps it into the rectangle. With bounds from (-2, -1)
// to (2, 1), Top turns (5, 0) into (2, 1). Center only clamps; None or a zero size returns the
// point unchanged.
Vec3 CanvasBounder::GetProjectedPositionOnSide(Vec3 worldPointPosition, RectSide side) const {
    const Bounds bounds = GetBounds();
    Vec3 point = worldPointPosition;
    if (side == RectSide::None || glm::dot(bounds.size, bounds.size) < 1e-10f) return point;
    if (side == RectSide::Top) point.y = bounds.Max().y;
    if (side == RectSide::Bottom) point.y = bounds.Min().y;
    if (side == RectSide::Left) point.x = bounds.Min().x;
    if (side == RectSide::Right) point.x = bounds.Max().x;
    return glm::clamp(point, bounds.Min(), bounds.Max());
}

}  // namespace Game
