/*
 * Converts by way of viewport coordinates, which run from 0 to 1 across the view. Towards the
 * canvas, a point is shifted by half and scaled by the canvas size; the way back undoes both steps
 * and then asks the camera for the world point.
 */
#include "game/common/extensions/canvas_positioning_extensions.h"

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Game::CanvasPositioningExtensions {
namespace {

using Engine::Camera;
using Engine::Canvas;
using Engine::Vec2;
using Engine::Vec3;

Engine::Ref<const Camera> OrMain(const Camera* camera) {
    return camera != nullptr ? camera : Camera::Main();
}

}  // namespace

Vec3 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPoint) {
    // On a canvas of 1000 by 800, the viewport point (0.75, 0.5) becomes (250, 0, 0).
    return {(viewportPoint - 0.5f) * canvas.GetNode().SizeDelta(), 0};
}

Vec3 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPoint) {
    return ViewportToCanvasPosition(canvas, screenPoint / Engine::Screen::Size());
}

Vec3 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPoint, const Camera* camera) {
    return ViewportToCanvasPosition(canvas, OrMain(camera)->WorldToViewport(worldPoint));
}

Vec3 CanvasObjectToWorldPosition(const Engine::Node& object, const Canvas& canvas, const Camera* camera) {
    const auto lens = OrMain(camera);
    if (!lens) return Vec3(0);
    // The position is measured in the root canvas, so `canvas` may be one nested inside it.
    const Engine::Node& root = Canvas::RootOf(canvas.GetNode())->GetNode();
    const Vec2 viewport = Vec2(root.InverseTransformPoint(object.Position())) / root.SizeDelta() + 0.5f;
    // The point lies on the camera's near plane, whatever the depth of the object.
    return lens->ViewportToWorld({viewport, lens->nearClip});
}

Vec2 CanvasObjectToWorldSize(const Engine::Node& object, const Canvas& canvas, const Camera* camera) {
    const auto lens = OrMain(camera);
    // An object half as wide as the canvas gets half the width of the camera's view. The canvas
    // here is the one passed in, not its root.
    return lens ? glm::abs(object.Size() / canvas.GetNode().SizeDelta() * lens->View().Size()) : Vec2(0);
}

}  // namespace Game::CanvasPositioningExtensions
