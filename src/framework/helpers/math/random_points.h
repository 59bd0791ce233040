// Points on circles and spheres, and a weighted pick. Only the sphere leaves the game's shared generator alone.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"

namespace Quendel::MathHelper {

Engine::Vec3 RandomPointOnSphere(float radius);
// Anywhere inside the circle.
Engine::Vec3 RandomPointOnCircle_XZ(Engine::Vec3 centre, float radius);
Engine::Vec3 RandomPointOnCircleEdge_XZ(Engine::Vec3 centre, float radius);
Engine::Vec3 RandomPointOnCircleEdge_XY(Engine::Vec2 centre, float radius);

Engine::Vec2 GetPosOnCircle(float degrees, float radius);
// In the XZ plane.
Engine::Vec3 GetPosOnCircle(Engine::Vec3 root, float degrees, float radius);

// A draw that lands on no chance gives the last index, which is -1 for an empty list.
int GetRandomIndexFromChances(std::span<const int32_t> chances);
int GetRandomIndexFromChances(std::span<const float> chances);

}  // namespace Quendel::MathHelper
