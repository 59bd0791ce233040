// Angles, and directions in the plane. Angles are in radians unless `useRadians` is false.
#pragma once

#include "engine/core/math.h"

namespace Dravik::Math {

// Into half a turn either side of zero.
float NormalizeAngle(float angle, bool useRadians);
float ClampIn180(float angle, bool useRadians);
// Into one turn from zero.
float ClampIn360(float angle, bool useRadians);

// These go the shorter way round, and limit t to 0..1.
float DeltaAngle(float a, float b);
float LerpAngle(float a, float b, float t);
float InverseLerpAngle(float a, float b, float value);

float Angle(float x, float y);
float Angle(Engine::Vec2 v);
float AngleBetween(Engine::Vec2 a, Engine::Vec2 b);
float AngleBetween(Engine::Vec3 a, Engine::Vec3 b);

Engine::Vec2 Reflect(Engine::Vec2 v, Engine::Vec2 normal);
Engine::Vec2 Mirror(Engine::Vec2 v, Engine::Vec2 axis);
// In place. A pointer, so that a call on a named vector is not ambiguous with the form above.
void Mirror(Engine::Vec2* v, Engine::Vec2 axis);

// Blends the raw angles, so not always the shorter way round, and the lengths. Neither form limits t.
Engine::Vec2 Slerp(Engine::Vec2 from, Engine::Vec2 to, float t);
Engine::Vec2 SlerpClamped(Engine::Vec2 from, Engine::Vec2 to, float t);

}  // namespace Dravik::Math
