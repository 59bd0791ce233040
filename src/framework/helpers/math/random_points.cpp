/*
 * Draws points on circles and spheres, and picks an index by weight. Circles are worked out in two
 * coordinates, which Flat lays into the XZ plane. Both GetRandomIndexFromChances overloads draw a
 * number from the range of the summed chances and let IndexAt find its entry.
 */
#include "framework/helpers/math/random_points.h"

#include <numeric>

#include "engine/core/random.h"
#include "framework/helpers/math/angles.h"
#include "framework/helpers/math/numbers.h"

namespace Quendel::MathHelper {
namespace {

using Engine::Vec2;
using Engine::Vec3;

Vec3 Flat(Vec2 point) {
    return {point.x, 0, point.y};
}

Vec2 RandomDirection() {
    return Engine::Normalized(Engine::Random::InsideUnitCircle());
}

template <class Chance>
int IndexAt(float draw, std::span<const Chance> chances) {
    float reached = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        reached += float(chances[i]);
        // With chances 10, 30 and 60, a draw of 35 passes 10 and stops at 40, index 1. The strict
        // comparison passes over a chance of 0.
        if (draw < reached) return int(i);
    }
    // Reached when the draw is not below the sum, as when all chances are 0; an empty list gives
    // -1.
    return int(chances.size()) - 1;
}

}  // namespace

Vec3 RandomPointOnSphere(float radius) {
    const float longitude = float(Engine::Random::Unseeded().NextDouble()) * 360;
    // An even draw of the cosine spreads the points evenly over the surface; an even draw of the
    // angle would crowd them at the poles.
    const float fromPole = std::acos(float(Engine::Random::Unseeded().NextDouble()) * 2 - 1);
    return {GetPosOnCircle(longitude, radius * std::sin(fromPole)), radius * std::cos(fromPole)};
}

Vec3 RandomPointOnCircle_XZ(Vec3 centre, float radius) {
    return centre + Flat(Engine::Random::InsideUnitCircle() * radius);
}

Vec3 RandomPointOnCircleEdge_XZ(Vec3 centre, float radius) {
    return centre + Flat(RandomDirection() * radius);
}

Vec3 RandomPointOnCircleEdge_XY(Vec2 centre, float radius) {
    return {centre + RandomDirection() * radius, 0};
}

Vec2 GetPosOnCircle(float degrees, float radius) {
    return Vec2(CosDeg(degrees), SinDeg(degrees)) * radius;
}

Vec3 GetPosOnCircle(Vec3 root, float degrees, float radius) {
    // 0 degrees is +x and 90 is +z, whereas DirOfYAngle starts at +z.
    return root + Flat(GetPosOnCircle(degrees, radius));
}

int GetRandomIndexFromChances(std::span<const int32_t> chances) {
    return IndexAt(float(Engine::Random::Range(0, Sum(chances))), chances);
}

int GetRandomIndexFromChances(std::span<const float> chances) {
    return IndexAt(Engine::Random::Range(0.0f, std::accumulate(chances.begin(), chances.end(), 0.0f)), chances);
}

}  // namespace Quendel::MathHelper
