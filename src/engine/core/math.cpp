/*
 * Holds the sums that need care near zero length, at the poles or with empty shapes. Directions go
 * through a shortest-length limit before any division, and angles are wrapped into one turn.
 * FromEuler and ToEuler rely on the same turning order and must change together.
 */
#include "engine/core/math.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Serves both as the least length with a direction and as the margin by which a cosine counts as 1
// or -1.
constexpr float kShortest = 1e-5f;

float WrapDegrees(float radians) {
    const float degrees = radians * kRadToDeg;
    // A hair below zero is rounding, not a nearly full turn.
    if (degrees < -1e-4f) return degrees + 360.0f;
    return std::max(degrees, 0.0f);
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // The cross product with z would shrink to nothing for a vector along z, so x takes over
    // there.
    return glm::normalize(glm::cross(unit, std::abs(unit.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
}

}  // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the larger number, about 0.001 at 1000. The tiny floor is what
    // makes two zeros equal, as the comparison is strict.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::denorm_min() * 8);
}

Vec2 Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec3(0);
}

Vec3 SlerpUnclamped(Vec3 from, Vec3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kShortest || toLength < kShortest) return LerpUnclamped(from, to, t);

    const Vec3 start = from / fromLength;
    const Vec3 end = to / toLength;
    // Rounding can push the product just past 1, where acos gives no number.
    const float cosine = std::clamp(glm::dot(start, end), -1.0f, 1.0f);
    if (cosine > 1 - kShortest) return LerpUnclamped(from, to, t);

    // `side` is the unit vector at right angles to `start`, towards `end`. Opposite directions
    // define no such plane, so any perpendicular serves. From (1,0,0) to (0,2,0) at 0.5 the turn
    // is 45 degrees and the length 1.5, giving about (1.06, 1.06, 0).
    const Vec3 side = cosine < kShortest - 1 ? AnyPerpendicular(start) : glm::normalize(end - start * cosine);
    const float angle = std::acos(cosine) * t;
    return (start * std::cos(angle) + side * std::sin(angle)) * LerpUnclamped(fromLength, toLength, t);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // glm indexes by column, then row. This entry is minus the sine of x, so x comes back within
    // 90 degrees of level: (120, 0, 0) reads back as (60, 180, 180), the same rotation.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = WrapDegrees(std::asin(sinX));
    // Looking straight up or down, y and z turn about the same axis; all of it is given to y.
    if (std::abs(sinX) > 0.99999f) return {x, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Rect Rect::Union(const Rect& other) const {
    // An empty rectangle must not pull the result towards its corner. When both are empty, `other`
    // is returned.
    if (width <= 0 || height <= 0) return other;
    if (other.width <= 0 || other.height <= 0) return *this;
    return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vec3 point) const {
    // A box of no size; the faces count as inside, unlike the far edges of a Rect.
    return Intersects({point, Vec3(0)});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

void Bounds::Encapsulate(Vec3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

}  // namespace Engine
