// Signs, positive angles, comparisons and distances of numbers, vectors and nodes.
#pragma once

#include <cmath>

#include "engine/scene/node.h"
#include "framework/helpers/math/numbers.h"

namespace Quendel::MathExtension {

inline int Sign(int value) {
    // Zero gives 0, as both comparisons are false then.
    return int(value > 0) - int(value < 0);
}
inline float Sign(float value) {
    return float(int(value > 0) - int(value < 0));
}
// Here a zero counts as positive.
inline Engine::Vec3 Sign(Engine::Vec3 value) {
    // mix takes 1 where the comparison holds and -1 elsewhere.
    return glm::mix(Engine::Vec3(-1), Engine::Vec3(1), glm::greaterThanEqual(value, Engine::Vec3(0)));
}

inline std::string ToBinary(int32_t value, int bits) {
    return MathHelper::IntToBinary(value, bits);
}
using MathHelper::Round;

// Into [0, 360).
inline float ToPositiveAngle(float angle) {
    // fmod keeps the sign, hence the added turn; the second fmod takes it off again where it was
    // not needed. So -30 gives 330, and 400 gives 40.
    return std::fmod(std::fmod(angle, 360.0f) + 360, 360.0f);
}
// Adds one turn only, to each negative angle.
inline Engine::Vec3 ToPositiveAngle(Engine::Vec3 angles) {
    // -30 gives 330, but -400 gives -40.
    return glm::mix(angles, angles + 360.0f, glm::lessThan(angles, Engine::Vec3(0)));
}

inline bool Approximately(Engine::Vec3 a, Engine::Vec3 b) {
    // Each axis is judged alone, so differences do not add up.
    return Engine::Approximately(a.x, b.x) && Engine::Approximately(a.y, b.y) && Engine::Approximately(a.z, b.z);
}
// The vector passed in is not changed; the caller has to use the result.
inline glm::ivec3 SetValue(glm::ivec3 /*vector*/, int x, int y, int z) {
    return {x, y, z};
}

inline float DistanceTo(Engine::Vec3 from, Engine::Vec3 to) {
    return glm::distance(from, to);
}
inline float DistanceTo(const Engine::Node& from, Engine::Vec3 to) {
    return DistanceTo(from.Position(), to);
}
inline float DistanceTo(const Engine::Node& from, const Engine::Component& to) {
    return DistanceTo(from, to.GetNode().Position());
}

}  // namespace Quendel::MathExtension
