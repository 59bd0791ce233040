// The rectangles that boxes and nodes cover on the screen. Where the camera may be null, world x and y then count as
// screen points. Nothing to measure gives an empty rectangle at the origin.
#pragma once

#include <optional>
#include <span>

#include "engine/scene/camera.h"
#include "game/common/utilities/geometry/world_bounds.h"

namespace Game {
namespace TransformUtility {

struct ClippedRect {
    Engine::Rect rect;
    // Four or more corners of a box were off the screen, or all of them behind the camera.
    bool outOfScreen = false;
};

Engine::Rect BoundsToScreenRect(const Engine::Camera* camera, const Engine::Bounds& box);
// The frustum check leaves out the boxes that the camera cannot see, and so needs one.
Engine::Rect BoundsToScreenRect(const Engine::Camera* camera, std::span<const Engine::Bounds> boxes,
                                bool isInFrustumCheck = false);
// From the two extreme corners alone.
Engine::Rect BoundsToScreenRectMinMax(const Engine::Camera* camera, const Engine::Bounds& box);

// Of a node's renderer or, on a canvas, of its rectangle. A mirrored rectangle has a negative size.
Engine::Rect CalculateScreenRect(const Engine::Node& node, const Engine::Camera* camera, bool cutDecimals = false);
Engine::Rect RectTransformToScreenSpace(std::span<Engine::Node* const> nodes, const Engine::Camera* camera);
// None while the node is scaled to nothing.
std::optional<Engine::Rect> ScreenRectToLocalRectInRectangle(const Engine::Node& node, const Engine::Rect& screenRect,
                                                             const Engine::Camera* camera);

// For boxes from CalculateUnscaledBounds, cut to the screen.
ClippedRect CalculateScreenRectFromBound(const Engine::Node& node, const Engine::Camera* camera,
                                         const Engine::Bounds& box);
ClippedRect CalculateCombineScreenRect(const NodeBounds& unscaledBounds, const Engine::Camera* camera);
inline ClippedRect CalculateCombineScreenRect(const Engine::Node& node, const Engine::Bounds& unscaledBound,
                                              const Engine::Camera* camera) {
    return CalculateScreenRectFromBound(node, camera, unscaledBound);
}

}  // namespace TransformUtility

namespace ScreenUtility {

// The edges count as off the screen.
bool IsPositionOffScreen(Engine::Vec2 position);

}  // namespace ScreenUtility
}  // namespace Game
