/*
 * Wraps, compares and blends angles, and turns or mirrors plane vectors. The signed shorter
 * difference between two angles underlies the inverse blend, and the vector blends go through
 * atan2 angles and back to a direction scaled by a length.
 */
#include "framework/numbers/math/angles.h"

#include <cmath>

#include "framework/numbers/math/comparison.h"
#include "framework/numbers/math/interpolation.h"
#include "framework/numbers/math/wrapping.h"

namespace Dravik::Math {
namespace {

using Engine::Vec2;
using Engine::Vec3;

float FullTurn(bool useRadians) {
    return useRadians ? TWO_PI : 360.0f;
}

Vec2 BlendDirection(Vec2 from, Vec2 to, float t) {
    // The angles are blended as plain numbers: halfway from 170 to -170 degrees is 0, not 180.
    const float angle = NormalizeAngle(Lerp(Angle(from), Angle(to), t), true);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

float NormalizeAngle(float angle, bool useRadians) {
    const float full = FullTurn(useRadians);
    // Shifting by half a turn and back centres the range on zero: 270 degrees becomes 450, wraps
    // to 90 and ends as -90.
    return Wrap(full / 2 + angle, full) - full / 2;
}

float ClampIn180(float angle, bool useRadians) {
    return NormalizeAngle(angle, useRadians);
}

float ClampIn360(float angle, bool useRadians) {
    const float normalized = NormalizeAngle(angle, useRadians);
    return normalized < 0 ? normalized + FullTurn(useRadians) : normalized;
}

float DeltaAngle(float a, float b) {
    // Positive when b lies ahead of a. In degrees, 350 to 10 gives 20.
    return Repeat(b - a + PI, TWO_PI) - PI;
}

float LerpAngle(float a, float b, float t) {
    const float forward = Repeat(b - a, TWO_PI);
    // A forward way longer than half a turn is swapped for the backward one. The result starts
    // from a and is not wrapped.
    return a + (forward > PI ? forward - TWO_PI : forward) * Clamp01(t);
}

float InverseLerpAngle(float a, float b, float value) {
    const float delta = DeltaAngle(a, b);
    // Measuring from the middle of the arc makes values outside it clamp to the nearer end. For a
    // = 0, b = 2 and value = 1.5, it is (1 + 0.5) / 2 = 0.75.
    const float middle = a + delta / 2;
    return Clamp01((middle + DeltaAngle(middle, value) - a) / delta);
}

float Angle(float x, float y) {
    return std::atan2(y, x);
}

float Angle(Vec2 v) {
    return Angle(v.x, v.y);
}

float AngleBetween(Vec2 a, Vec2 b) {
    return AngleBetween(Vec3(a, 0), Vec3(b, 0));
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Rounding can push the dot product just past 1, where acos would give NaN. The angle has no
    // sign.
    return std::acos(ClampNeg1To1(glm::dot(Engine::Normalized(a), Engine::Normalized(b))));
}

Vec2 Reflect(Vec2 v, Vec2 normal) {
    return glm::reflect(v, normal);
}

Vec2 Mirror(Vec2 v, Vec2 axis) {
    // Twice the projection onto the axis, less v. The axis may have any length but zero, whereas
    // Reflect needs a unit normal: (1, 2) about (2, 0) gives (1, -2).
    return 2 * (glm::dot(v, axis) / glm::dot(axis, axis)) * axis - v;
}

void Mirror(Vec2* v, Vec2 axis) {
    *v = Mirror(*v, axis);
}

Vec2 Slerp(Vec2 from, Vec2 to, float t) {
    return BlendDirection(from, to, t) * Engine::LerpUnclamped(glm::length(from), glm::length(to), t);
}

Vec2 SlerpClamped(Vec2 from, Vec2 to, float t) {
    // This Lerp does not limit t either; it differs from Slerp only in the function that blends
    // the lengths.
    return BlendDirection(from, to, t) * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace Dravik::Math
