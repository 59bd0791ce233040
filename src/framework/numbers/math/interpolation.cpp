/*
 * Builds range mapping out of two steps: an inverse blend turns a value into a fraction, and a
 * blend turns the fraction into an output. The clamped and smooth forms limit the fraction between
 * those steps, and the rectangle and bounds forms pass their corners to the per-component
 * templates.
 */
#include "framework/numbers/math/interpolation.h"

#include <cmath>

#include "framework/numbers/math/comparison.h"
#include "framework/numbers/math/smoothing.h"

namespace Dravik::Math {

float Lerp(float a, float b, float t) {
    // The shorter a + t(b - a) can miss b through rounding. Outside 0..1 this extrapolates:
    // Lerp(10, 20, 1.5) is 25.
    return (1 - t) * a + t * b;
}

float LerpClamped(float a, float b, float t) {
    return Lerp(a, b, Clamp01(t));
}

float LerpSmooth(float a, float b, float t) {
    // Limited first, so that Smooth01 receives only 0..1.
    return Lerp(a, b, Smooth01(Clamp01(t)));
}

Engine::Rect Lerp(const Engine::Rect& a, const Engine::Rect& b, float t) {
    const Engine::Vec2 size = Engine::LerpUnclamped(a.Size(), b.Size(), t);
    // The centre is blended, then moved back by half the new size to find the corner.
    const Engine::Vec2 corner = Engine::LerpUnclamped(a.Center(), b.Center(), t) - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

float InverseLerp(float a, float b, float value) {
    // Reversed ends work: from 10 to 0, the value 2.5 gives 0.75. Equal ends divide by zero, which
    // InverseLerpSafe avoids.
    return (value - a) / (b - a);
}

float InverseLerpSafe(float a, float b, float value) {
    return b - a == 0 ? 0 : InverseLerp(a, b, value);
}

float InverseLerpClamped(float a, float b, float value) {
    return Clamp01(InverseLerp(a, b, value));
}

float InverseLerpSmooth(float a, float b, float value) {
    return Smooth01(InverseLerpClamped(a, b, value));
}

float Remap(float iMin, float iMax, float oMin, float oMax, float value) {
    // Mapping 2.5 from 0..10 to 100..200 goes through the fraction 0.25 and gives 125.
    return Lerp(oMin, oMax, InverseLerp(iMin, iMax, value));
}

float Remap(float iMin, float iMax, float oMin, float oMax, int value) {
    return Remap(iMin, iMax, oMin, oMax, static_cast<float>(value));
}

float RemapClamped(float iMin, float iMax, float oMin, float oMax, float value) {
    // Limiting the fraction and not the result lets the output range run downward: 15 from 0..10
    // to 1..0 gives 0.
    return Lerp(oMin, oMax, InverseLerpClamped(iMin, iMax, value));
}

float RemapClamped(float iMin, float iMax, float oMin, float oMax, int value) {
    return RemapClamped(iMin, iMax, oMin, oMax, static_cast<float>(value));
}

Engine::Vec2 Remap(const Engine::Rect& input, const Engine::Rect& output, Engine::Vec2 point) {
    // Each axis is mapped on its own, between the matching corners.
    return Remap(input.Min(), input.Max(), output.Min(), output.Max(), point);
}

Engine::Vec2 RemapClamped(const Engine::Rect& input, const Engine::Rect& output, Engine::Vec2 point) {
    return RemapClamped(input.Min(), input.Max(), output.Min(), output.Max(), point);
}

Engine::Vec3 Remap(const Engine::Bounds& input, const Engine::Bounds& output, Engine::Vec3 point) {
    return Remap(input.Min(), input.Max(), output.Min(), output.Max(), point);
}

Engine::Vec3 RemapClamped(const Engine::Bounds& input, const Engine::Bounds& output, Engine::Vec3 point) {
    return RemapClamped(input.Min(), input.Max(), output.Min(), output.Max(), point);
}

float Eerp(float a, float b, float t) {
    // Meant for positive ends: halfway from 1 to 100 is 10, not 50.5.
    return std::pow(a, 1 - t) * std::pow(b, t);
}

float InverseEerp(float a, float b, float value) {
    // Only ratios enter the logarithms, so the values must share a sign. For 1, 100 and 10 it is
    // log(0.1) / log(0.01) = 0.5.
    return std::log(a / value) / std::log(a / b);
}

}  // namespace Dravik::Math
