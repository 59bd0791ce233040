// Converts between the world, the screen and a canvas, whose origin is its centre. No camera means the main one.
#pragma once

#include "engine/core/math.h"

namespace Engine {
class Camera;
class Canvas;
class Node;
}  // namespace Engine

namespace Game::CanvasPositioningExtensions {

Engine::Vec3 ViewportToCanvasPosition(const Engine::Canvas& canvas, Engine::Vec2 viewportPoint);
Engine::Vec3 ScreenToCanvasPosition(const Engine::Canvas& canvas, Engine::Vec2 screenPoint);
// Throws when there is no camera at all.
Engine::Vec3 WorldToCanvasPosition(const Engine::Canvas& canvas, Engine::Vec3 worldPoint,
                                   const Engine::Camera* camera = nullptr);

// Both give zero when there is no camera at all.
Engine::Vec3 CanvasObjectToWorldPosition(const Engine::Node& object, const Engine::Canvas& canvas,
                                         const Engine::Camera* camera = nullptr);
Engine::Vec2 CanvasObjectToWorldSize(const Engine::Node& object, const Engine::Canvas& canvas,
                                     const Engine::Camera* camera = nullptr);

}  // namespace Game::CanvasPositioningExtensions
