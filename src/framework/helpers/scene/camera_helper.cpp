/*
 * Brings points into the space where a test or a canvas needs them. The pointer goes from screen
 * to world before it is tested against rectangles. One visibility test compares world bounds, the
 * other viewport coordinates, in which the view runs from 0 to 1.
 */
#include "framework/helpers/scene/camera_helper.h"

#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace Quendel::CameraHelper {

using Engine::Camera;
using Engine::Vec2;
using Engine::Vec3;

Engine::Bounds OrthographicBounds(const Camera& camera) {
    return {camera.GetNode().Position(), Vec3(Size(camera), 0)};
}

Vec3 ScreenPointToWorldPoint(const Camera& camera, Vec2 screenPoint) {
    return {Vec2(camera.ScreenToWorld({screenPoint, 0})), 0};
}

Vec3 MousePointToWorldPoint(const Camera& camera) {
    return ScreenPointToWorldPoint(camera, Engine::Input::PointerPosition());
}

Vec3 WorldPointToCanvasPoint(const Camera& camera, Vec3 world, const Engine::Node& canvas) {
    // Viewport (0.75, 0.5) on an 800 by 600 canvas gives (200, 0).
    return {(Vec2(camera.WorldToViewport(world)) - 0.5f) * canvas.Size(), 0};
}

bool InsideOrthographicCamera(const Camera& camera, Vec2 world) {
    // The bounds have no depth, so the point borrows the camera's own z.
    return OrthographicBounds(camera).Contains({world, camera.GetNode().Position().z});
}

bool InsideCamera(const Camera& camera, Vec3 world, float marginX, float marginY) {
    const Vec3 point = camera.WorldToViewport(world);
    // A margin of 0.1 accepts -0.1 to 1.1. Points behind the camera can also project into that
    // range, hence the test of z.
    return point.x >= -marginX && point.x <= 1 + marginX && point.y >= -marginY && point.y <= 1 + marginY &&
           point.z > 0;
}

bool PointerOnRects(const Camera& camera, std::span<Engine::Node* const> rectangles) {
    const Vec2 pointer = MousePointToWorldPoint(camera);
    return std::ranges::any_of(rectangles,
                               [pointer](const Engine::Node* node) { return node->ContainsWorldPoint(pointer); });
}

}  // namespace Quendel::CameraHelper
