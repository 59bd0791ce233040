// Converts between the pointer, the screen, the world and a canvas, and tests what a camera sees.
#pragma once

#include <span>

#include "engine/scene/camera.h"

namespace Quendel::CameraHelper {

// What it sees, in world units.
inline Engine::Vec2 Size(const Engine::Camera& camera) {
    return camera.View().Size();
}
Engine::Bounds OrthographicBounds(const Engine::Camera& camera);

// Both give a z of 0.
Engine::Vec3 ScreenPointToWorldPoint(const Engine::Camera& camera, Engine::Vec2 screenPoint);
Engine::Vec3 MousePointToWorldPoint(const Engine::Camera& camera);
// From the canvas's centre.
Engine::Vec3 WorldPointToCanvasPoint(const Engine::Camera& camera, Engine::Vec3 world, const Engine::Node& canvas);

// The edges count as inside. The second also wants the point in front, and its margins are fractions of the view.
bool InsideOrthographicCamera(const Engine::Camera& camera, Engine::Vec2 world);
bool InsideCamera(const Engine::Camera& camera, Engine::Vec3 world, float marginX = 0, float marginY = 0);

bool PointerOnRects(const Engine::Camera& camera, std::span<Engine::Node* const> rectangles);

}  // namespace Quendel::CameraHelper
