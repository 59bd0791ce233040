// Interpolation, its inverses, and mapping from one range to another. Nothing is limited unless its name says so.
#pragma once

#include "framework/numbers/math/constants.h"

namespace Dravik::Math {

// (1 - t)a + tb, which is exact at both ends.
float Lerp(float a, float b, float t);
float LerpClamped(float a, float b, float t);
float LerpSmooth(float a, float b, float t);
Engine::Rect Lerp(const Engine::Rect& a, const Engine::Rect& b, float t);
template <glm::length_t N>
Vector<N> Lerp(Vector<N> a, Vector<N> b, Vector<N> t) {
    return PerComponent([](auto... parts) { return Lerp(parts...); }, a, b, t);
}

float InverseLerp(float a, float b, float value);
// 0 when the ends are equal.
float InverseLerpSafe(float a, float b, float value);
float InverseLerpClamped(float a, float b, float value);
float InverseLerpSmooth(float a, float b, float value);
template <glm::length_t N>
Vector<N> InverseLerp(Vector<N> a, Vector<N> b, Vector<N> value) {
    return PerComponent([](auto... parts) { return InverseLerp(parts...); }, a, b, value);
}

float Remap(float iMin, float iMax, float oMin, float oMax, float value);
float Remap(float iMin, float iMax, float oMin, float oMax, int value);
float RemapClamped(float iMin, float iMax, float oMin, float oMax, float value);
float RemapClamped(float iMin, float iMax, float oMin, float oMax, int value);
Engine::Vec2 Remap(const Engine::Rect& input, const Engine::Rect& output, Engine::Vec2 point);
Engine::Vec2 RemapClamped(const Engine::Rect& input, const Engine::Rect& output, Engine::Vec2 point);
Engine::Vec3 Remap(const Engine::Bounds& input, const Engine::Bounds& output, Engine::Vec3 point);
Engine::Vec3 RemapClamped(const Engine::Bounds& input, const Engine::Bounds& output, Engine::Vec3 point);
template <glm::length_t N>
Vector<N> Remap(Vector<N> iMin, Vector<N> iMax, Vector<N> oMin, Vector<N> oMax, Vector<N> value) {
    return PerComponent([](auto... parts) { return Remap(parts...); }, iMin, iMax, oMin, oMax, value);
}
template <glm::length_t N>
Vector<N> RemapClamped(Vector<N> iMin, Vector<N> iMax, Vector<N> oMin, Vector<N> oMax, Vector<N> value) {
    return PerComponent([](auto... parts) { return RemapClamped(parts...); }, iMin, iMax, oMin, oMax, value);
}

// Exponential interpolation: equal steps of t multiply by equal factors.
float Eerp(float a, float b, float t);
float InverseEerp(float a, float b, float value);

}  // namespace Dravik::Math
