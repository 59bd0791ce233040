/*
 * Turns world positions into places for markers on a canvas. A point is projected to the screen,
 * mirrored if it lies behind the camera, measured from the screen's centre, moved onto an inner
 * frame where needed and then carried into the canvas's local space. Both
 * CalculateOutOfScreenPosition overloads go through Place and differ in whether the marker must be
 * on the frame. The two edge functions work on plain 2D geometry and need no camera.
 */
#include "game/common/utilities/geometry/screen_markers.h"

#include "engine/scene/node.h"

namespace Game::MathUtility {
namespace {

using Engine::Camera;
using Engine::Canvas;
using Engine::Vec2;
using Engine::Vec3;

Vec2 ScreenCentre() {
    return glm::floor(Engine::Screen::Size() / 2.0f);
}

// Both points count from the screen's centre.
Vec2 OnFrame(Vec2 offset, Vec2 halfFrame) {
    // A target exactly at the centre has no direction and would lead to 0 / 0 below, so it is sent
    // to the right.
    if (offset == Vec2(0)) offset = {1, 0};
    // Dividing by the larger reach lands on the side that the ray meets first: with a half frame
    // of 400 by 300, the offset (800, 300) reaches (2, 1) and becomes (400, 150). An offset inside
    // the frame is pushed outward in the same way.
    const Vec2 reach = glm::abs(offset) / halfFrame;
    return offset / std::max(reach.x, reach.y);
}

std::optional<MarkerPlace> Place(Vec3 position, const Camera* camera, const Canvas* canvas, float screenOffset,
                                 bool alwaysOnFrame) {
    if (camera == nullptr || canvas == nullptr) return std::nullopt;
    // Subtracting a z of 0 keeps the depth, which TargetInBoundCheck needs to reject points behind
    // the camera.
    const Vec3 offset = CalculateScreenPosition(position, *camera) - Vec3(ScreenCentre(), 0);
    const Vec2 halfFrame = ScreenCentre() * screenOffset;
    const bool outside = alwaysOnFrame || !TargetInBoundCheck(offset, halfFrame);
    const Vec2 screenPoint = ScreenCentre() + (outside ? OnFrame(offset, halfFrame) : Vec2(offset));
    // The given camera projected the target, but it is the main camera that takes the screen point
    // into the canvas.
    const std::optional<Vec2> local = ScreenToLocalPoint(canvas->GetNode(), screenPoint, Camera::Main());
    if (!local) return std::nullopt;
    return MarkerPlace{Vec3(*local, 0), outside};
}

}  // namespace

Vec2 CalculateEdgeIntercept(Vec2 pivot, const Engine::Rect& rect) {
    const Vec2 offset = pivot - rect.Center();
    // How many offsets fit between the centre and the edges on each axis; the smaller number
    // belongs to the edge met first. For a 200 by 100 rectangle centred on (100, 50) and a pivot
    // of (150, 60) they are 2 and 5, so the ray leaves at (200, 70). The 0.1 prevents a division
    // by zero.
    const Vec2 steps = rect.Size() / 2.0f / glm::max(glm::abs(offset), 0.1f);
    const int axis = steps.x < steps.y ? 0 : 1;
    Vec2 point = rect.Center() + offset * steps[axis];
    // Sets the coordinate to the edge itself, so that rounding in the product cannot leave it
    // slightly off.
    point[axis] = offset[axis] > 0 ? rect.Max()[axis] : rect.Min()[axis];
    return point;
}

Vec2 CalculateOffsetPoint(Vec2 center, Vec2 interceptPoint, Vec2 displaySize) {
    const Vec2 ray = interceptPoint - center;
    return center + Engine::Normalized(ray) * (glm::length(ray) + glm::length(displaySize * 0.5f));
}

Vec3 CalculateScreenPosition(Vec3 position, const Camera& camera) {
    const Vec3 point = camera.WorldToScreen(position);
    // The z stays negative, so callers can still tell a mirrored point: on an 800 by 600 screen,
    // (100, 200, -5) becomes (700, 400, -5).
    return point.z < 0 ? Vec3(Engine::Screen::Size() - Vec2(point), point.z) : point;
}

bool TargetInBoundCheck(Vec3 position, Vec2 screenBorderPosition) {
    return position.z > 0 && glm::all(glm::lessThan(glm::abs(Vec2(position)), screenBorderPosition));
}

std::optional<Vec2> ScreenToLocalPoint(const Engine::Node& rectangle, Vec2 screenPoint, const Camera* camera) {
    // A scale of zero on either axis has no inverse.
    if (rectangle.WorldScale().x == 0 || rectangle.WorldScale().y == 0) return std::nullopt;
    const Vec2 world = camera != nullptr ? Vec2(camera->ScreenToWorld({screenPoint, 0})) : screenPoint;
    return rectangle.InverseTransformPoint({world, rectangle.Position().z});
}

std::optional<Vec3> CalculateLocalRectPoint(Vec3 worldPosition, const Camera& camera, const Canvas& canvas) {
    const Vec3 point = CalculateScreenPosition(worldPosition, camera);
    const std::optional<Vec2> local = ScreenToLocalPoint(canvas.GetNode(), point, Camera::Main());
    return local ? std::optional(Vec3(*local, point.z)) : std::nullopt;
}

std::optional<Vec3> CalculateOutOfScreenPosition(const Engine::Node& target, const Camera* camera, const Canvas* canvas,
                                                 float screenOffset) {
    const std::optional<MarkerPlace> place = Place(target.Position(), camera, canvas, screenOffset, true);
    return place ? std::optional(place->targetLocation) : std::nullopt;
}

std::optional<MarkerPlace> CalculateOutOfScreenPosition(Vec3 position, const Camera* camera, const Canvas* canvas,
                                                        float screenOffset) {
    return Place(position, camera, canvas, screenOffset, false);
}

}  // namespace Game::MathUtility
