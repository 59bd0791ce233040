// Angles, directions and where things lie relative to each other. Angles are in degrees unless the name says Rad;
// forward is +z, right is +x and up is +y.
#pragma once

#include <cmath>
#include <span>

#include "engine/core/math.h"

namespace Engine {
class Node;
}

namespace Quendel::MathHelper {

inline float Ded2Rad(float degrees) {
    return degrees * 0.017453292f;
}
inline float Tad2Deg(float radians) {
    return radians * 57.29578f;
}
inline float SinRad(float radians) {
    return std::sin(radians);
}
inline float CosRad(float radians) {
    return std::cos(radians);
}
inline float SinDeg(float degrees) {
    return std::sin(Ded2Rad(degrees));
}
inline float CosDeg(float degrees) {
    return std::cos(Ded2Rad(degrees));
}
inline float TanDeg(float degrees) {
    return std::tan(Ded2Rad(degrees));
}
inline float AtanRad(float dy, float dx) {
    return std::atan2(dy, dx);
}
inline float AtanDeg(float dy, float dx) {
    return Tad2Deg(AtanRad(dy, dx));
}

// Between two directions, from 0 to 180; 90 when either is zero.
float CalcAngle(Engine::Vec3 first, Engine::Vec3 second);
// From the x axis.
inline float CalcAngle(Engine::Vec2 direction) {
    return AtanDeg(direction.y, direction.x);
}
inline float AngleDeg(Engine::Vec2 from, Engine::Vec2 to) {
    return CalcAngle(to - from);
}

// Into [-180, 180].
float WrapAngle(float angle);
// The range may pass through 0, as 350 to 20 does.
bool InsideAngle(float angle, float min, float max);

// Forward turned by those angles; for DirOfZAngle, up.
Engine::Vec3 DirOfAngle(Engine::Vec3 eulerAngles);
Engine::Vec3 DirOfXAngle(float degrees);
Engine::Vec3 DirOfYAngle(float degrees);
Engine::Vec3 DirOfZAngle(float degrees);

// Euler angles of the shortest turn onto `to - from`: from forward, or for X from right and for Z from up.
Engine::Vec3 CalcAngle360(Engine::Vec3 from, Engine::Vec3 to);
float CalcAngle360X(Engine::Vec3 from, Engine::Vec3 to);
float CalcAngle360Y(Engine::Vec3 from, Engine::Vec3 to);
float CalcAngle360Z(Engine::Vec3 from, Engine::Vec3 to);

// 1 when the target is straight ahead of the root, -1 when it is straight behind.
float Dot(const Engine::Node& root, const Engine::Node& target);
// True on the right.
bool OnRightOrLeft(const Engine::Node& root, Engine::Vec3 position);

// Whether `mid` projects strictly between the two points.
bool IsBetween(Engine::Vec3 from, Engine::Vec3 to, Engine::Vec3 mid);
// Whether, seen from the origin, the two lie on opposite sides of the line through `mid`.
bool IsBetween(Engine::Vec2 from, Engine::Vec2 to, Engine::Vec2 mid);
bool IsBetweenXZ(Engine::Vec3 from, Engine::Vec3 to, Engine::Vec3 mid);

inline Engine::Vec3 CalcPosition(Engine::Vec3 root, float distance, Engine::Vec3 direction) {
    return root + Engine::Normalized(direction) * distance;
}
// The pair that takes an up direction points opposite to the XZ pair.
inline Engine::Vec3 LeftDirection(Engine::Vec3 forward, Engine::Vec3 up) {
    return glm::cross(up, forward);
}
inline Engine::Vec3 RightDirection(Engine::Vec3 forward, Engine::Vec3 up) {
    return glm::cross(forward, up);
}
inline Engine::Vec3 LeftDirectionXZ(Engine::Vec3 forward) {
    return {-forward.z, forward.y, forward.x};
}
inline Engine::Vec3 RightDirectionXZ(Engine::Vec3 forward) {
    return {forward.z, forward.y, -forward.x};
}

// -1, 0 or 1, by x, then y, then z.
int VectorCompareXYZ(Engine::Vec3 a, Engine::Vec3 b);
// Zero for no points.
Engine::Vec3 GetCenterVector(std::span<const Engine::Vec3> points);

}  // namespace Quendel::MathHelper
