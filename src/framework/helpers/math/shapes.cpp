#include "framework/helpers/math/shapes.h"

#include <limits>

#include "engine/scene/camera.h"

namespace Quendel::MathHelper {
namespace {

using Engine::Vec2;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsFraction(float t) {
    return t >= 0 && t <= 1;
}

template <class Test>
bool AnyEdge(const Engine::Rect& rectangle, Test test) {
    const Vec2 min = rectangle.Min();
    const Vec2 max = rectangle.Max();
    const Vec2 topLeft{min.x, max.y};
    const Vec2 bottomRight{max.x, min.y};
    return test(min, topLeft) || test(topLeft, max) || test(max, bottomRight) || test(bottomRight, min);
}

}  // namespace

float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) / 2;
}

bool IsInside(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    return Engine::Approximately(Area(a, b, c), Area(a, b, point) + Area(point, b, c) + Area(a, point, c));
}

bool IsPointInPolygon(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = i > 0 ? polygon[i - 1] : polygon.back();
        if ((point.y < a.y) != (point.y < b.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

float DistancePointToLineSegment(Vec2 point, Vec2 a, Vec2 b) {
    return glm::distance(
        point, Engine::Lerp(a, b, Engine::InverseLerp(0, glm::dot(b - a, b - a), glm::dot(point - a, b - a))));
}

float DistanceToRectangle(const std::array<Vec2, 4>& corners, Vec2 point) {
    if (IsPointInPolygon(corners, point)) return 0;
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < corners.size(); ++i) {
        nearest = std::min(nearest, DistancePointToLineSegment(point, corners[i], corners[(i + 1) % corners.size()]));
    }
    return nearest;
}

float DistanceToRectangle(const std::array<Engine::Vec3, 4>& worldCorners, Vec2 point, const Engine::Camera& camera) {
    std::array<Vec2, 4> corners{};
    std::ranges::transform(worldCorners, corners.begin(),
                           [&](Engine::Vec3 world) { return Vec2(camera.WorldToScreen(world)); });
    return DistanceToRectangle(corners, point);
}

bool LineLine(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    const Vec2 first{x2 - x1, y2 - y1};
    const Vec2 second{x4 - x3, y4 - y3};
    const Vec2 gap{x3 - x1, y3 - y1};
    const float turn = Cross(first, second);
    return !Engine::Approximately(turn, 0) && IsFraction(Cross(gap, second) / turn) &&
           IsFraction(Cross(gap, first) / turn);
}

bool CheckLineIntersect(Vec2 start, Vec2 end, const Engine::Rect& rectangle) {
    return AnyEdge(rectangle,
                   [&](Vec2 a, Vec2 b) { return LineLine(start.x, start.y, end.x, end.y, a.x, a.y, b.x, b.y); });
}

bool IsPointInsideEllipse(Vec2 point, Vec2 centre, Vec2 semiAxes) {
    const Vec2 scaled = (point - centre) / semiAxes;
    return semiAxes.x > 0 && semiAxes.y > 0 && glm::dot(scaled, scaled) < 1;
}

Intersection IntersectEllipseLine(Vec2 centre, float rx, float ry, Vec2 start, Vec2 end) {
    // In units that make the ellipse the unit circle.
    const Vec2 along = (end - start) / Vec2(rx, ry);
    const Vec2 from = (start - centre) / Vec2(rx, ry);
    const float a = glm::dot(along, along);
    const float b = 2 * glm::dot(along, from);
    const float discriminant = b * b - 4 * a * (glm::dot(from, from) - 1);
    if (discriminant < 0) return Intersection_OUT_SIDE;

    const float entry = (-b - std::sqrt(discriminant)) / (2 * a);
    const float exit = (-b + std::sqrt(discriminant)) / (2 * a);
    if (IsFraction(entry) || IsFraction(exit)) return Intersection_CUT;
    return entry < 0 && exit > 1 ? Intersection_IN_SIDE : Intersection_OUT_SIDE;
}

bool IntersectEllipseRectangle(Vec2 centre, float rx, float ry, const Engine::Rect& rectangle) {
    return AnyEdge(rectangle,
                   [&](Vec2 a, Vec2 b) { return IntersectEllipseLine(centre, rx, ry, a, b) == Intersection_CUT; });
}

}  // namespace Quendel::MathHelper
