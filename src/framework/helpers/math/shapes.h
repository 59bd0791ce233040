// Tests on triangles, segments, polygons and ellipses in the plane.
#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace Engine {
class Camera;
}

namespace Quendel::MathHelper {

enum Intersection { Intersection_OUT_SIDE, Intersection_IN_SIDE, Intersection_CUT };

// Of the triangle abc.
float Area(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c);
bool IsInside(Engine::Vec2 a, Engine::Vec2 b, Engine::Vec2 c, Engine::Vec2 point);

// By the even-odd rule.
bool IsPointInPolygon(std::span<const Engine::Vec2> polygon, Engine::Vec2 point);
float DistancePointToLineSegment(Engine::Vec2 point, Engine::Vec2 a, Engine::Vec2 b);
// 0 inside. The second form measures on the screen.
float DistanceToRectangle(const std::array<Engine::Vec2, 4>& corners, Engine::Vec2 point);
float DistanceToRectangle(const std::array<Engine::Vec3, 4>& worldCorners, Engine::Vec2 point,
                          const Engine::Camera& camera);

// Whether the segment from point 1 to 2 meets the one from 3 to 4. Touching counts; lying along each other does not.
bool LineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
// A segment wholly inside crosses no edge.
bool CheckLineIntersect(Engine::Vec2 start, Engine::Vec2 end, const Engine::Rect& rectangle);

// The edge is outside.
bool IsPointInsideEllipse(Engine::Vec2 point, Engine::Vec2 centre, Engine::Vec2 semiAxes);
inline bool IsPointInsideEllipse(Engine::Vec2 point, Engine::Vec2 centre, float width, float height) {
    return IsPointInsideEllipse(point, centre, {width, height});
}
Intersection IntersectEllipseLine(Engine::Vec2 centre, float rx, float ry, Engine::Vec2 start, Engine::Vec2 end);
// Whether an edge of the rectangle cuts the ellipse.
bool IntersectEllipseRectangle(Engine::Vec2 centre, float rx, float ry, const Engine::Rect& rectangle);

}  // namespace Quendel::MathHelper
