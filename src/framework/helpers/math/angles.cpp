/*
 * Turns directions into angles and back, and tells how points lie to one another by the signs of
 * dot and cross products. The CalcAngle360 functions share ShortestTurn, which builds a rotation
 * from a cross product and the angle of CalcAngle, then reads it as Euler angles. Directions are
 * normalized on that way, so distance does not matter there.
 */
#include "framework/helpers/math/angles.h"

#include <numeric>

#include "engine/scene/node.h"
#include "framework/helpers/math/math_extension.h"

namespace Quendel::MathHelper {
namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

// An about-turn is made about `halfTurnAxis`, since no axis is shorter than another then.
Vec3 ShortestTurn(Vec3 start, Vec3 onto, Vec3 halfTurnAxis) {
    const Vec3 end = Engine::Normalized(onto);
    if (end == Vec3(0)) return Vec3(0);
    // Parallel directions have no cross product. If they are equal, the angle is 0 and the axis
    // makes no difference.
    const Vec3 axis = Engine::Normalized(glm::cross(start, end));
    return Engine::ToEuler(glm::angleAxis(Ded2Rad(CalcAngle(start, end)), axis == Vec3(0) ? halfTurnAxis : axis));
}

}  // namespace

float CalcAngle(Vec3 first, Vec3 second) {
    // Rounding can push the dot product just past 1, where acos gives NaN.
    return Tad2Deg(std::acos(std::clamp(glm::dot(Engine::Normalized(first), Engine::Normalized(second)), -1.0f, 1.0f)));
}

float WrapAngle(float angle) {
    const float wrapped = std::remainder(angle, 360.0f);
    // For 540 remainder gives -180, but for 180 it gives 180, so at this edge the sign is taken
    // from the input.
    return std::abs(wrapped) == 180 ? std::copysign(180.0f, angle) : wrapped;
}

bool InsideAngle(float angle, float min, float max) {
    angle = MathExtension::ToPositiveAngle(angle);
    min = MathExtension::ToPositiveAngle(min);
    max = MathExtension::ToPositiveAngle(max);
    // 270 to 360 has become 270 to 0 by now, so the second test applies and 300 passes.
    return min <= max ? angle >= min && angle <= max : angle >= min || angle <= max;
}

Vec3 DirOfAngle(Vec3 eulerAngles) {
    return Engine::FromEuler(eulerAngles) * kForward;
}

Vec3 DirOfXAngle(float degrees) {
    return DirOfAngle({degrees, 0, 0});
}

Vec3 DirOfYAngle(float degrees) {
    return {SinDeg(degrees), 0, CosDeg(degrees)};
}

Vec3 DirOfZAngle(float degrees) {
    return Engine::FromEuler({0, 0, degrees}) * kUp;
}

Vec3 CalcAngle360(Vec3 from, Vec3 to) {
    return ShortestTurn(kForward, to - from, kUp);
}

float CalcAngle360X(Vec3 from, Vec3 to) {
    // Falling back on kForward keeps an about-turn in z, the one angle returned.
    return ShortestTurn(kRight, to - from, kForward).z;
}

float CalcAngle360Y(Vec3 from, Vec3 to) {
    return CalcAngle360(from, to).y;
}

float CalcAngle360Z(Vec3 from, Vec3 to) {
    return ShortestTurn(kUp, to - from, kForward).z;
}

float Dot(const Engine::Node& root, const Engine::Node& target) {
    return glm::dot(root.Rotation() * kForward, Engine::Normalized(target.Position() - root.Position()));
}

bool OnRightOrLeft(const Engine::Node& root, Vec3 position) {
    return glm::dot(position - root.Position(), root.Rotation() * kRight) > 0;
}

bool IsBetween(Vec3 from, Vec3 to, Vec3 mid) {
    // With 0 to 10 on x, 4 gives 40 and 60, while 12 gives 120 and -20 and fails.
    return glm::dot(to - from, mid - from) > 0 && glm::dot(from - to, mid - to) > 0;
}

bool IsBetween(Vec2 from, Vec2 to, Vec2 mid) {
    return (from.y * mid.x - from.x * mid.y) * (to.y * mid.x - to.x * mid.y) < 0;
}

bool IsBetweenXZ(Vec3 from, Vec3 to, Vec3 mid) {
    // Goes by directions from the world origin, unlike the Vec3 overload.
    return IsBetween(Vec2(from.x, from.z), Vec2(to.x, to.z), Vec2(mid.x, mid.z));
}

int VectorCompareXYZ(Vec3 a, Vec3 b) {
    for (int axis = 0; axis < 3; ++axis) {
        if (a[axis] != b[axis]) return a[axis] < b[axis] ? -1 : 1;
    }
    return 0;
}

Vec3 GetCenterVector(std::span<const Vec3> points) {
    return points.empty() ? Vec3(0) : std::accumulate(points.begin(), points.end(), Vec3(0)) / float(points.size());
}

}  // namespace Quendel::MathHelper
