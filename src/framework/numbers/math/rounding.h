// Rounding to whole numbers. Ties go to the even neighbour.
#pragma once

#include <cmath>

#include "engine/core/numbers.h"
#include "framework/numbers/math/constants.h"

namespace Dravik::Math {

inline float Floor(float x) {
    return std::floor(x);
}
inline float Ceil(float x) {
    return std::ceil(x);
}
inline float Round(float x) {
    // 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
    return Engine::RoundHalfEven(x);
}
// Rounds to the nearest multiple of the interval, which must not be zero. Ties go to the even
// multiple: with an interval of 5, 7.5 and 12.5 both give 10.
inline float Round(float value, float snapInterval) {
    return Round(value / snapInterval) * snapInterval;
}

// Values beyond the range of an int give its nearest end, and NaN gives 0.
using Engine::CeilToInt;
using Engine::FloorToInt;
using Engine::RoundToInt;

template <glm::length_t N>
Vector<N> Floor(Vector<N> v) {
    return glm::floor(v);
}
template <glm::length_t N>
Vector<N> Ceil(Vector<N> v) {
    return glm::ceil(v);
}
template <glm::length_t N>
Vector<N> Round(Vector<N> v) {
    // Uses the scalar rule because glm::round leaves the direction of ties to the implementation.
    return PerComponent([](auto... parts) { return Round(parts...); }, v);
}
template <glm::length_t N>
Vector<N> Round(Vector<N> v, float snapInterval) {
    // Scales, rounds each component, and scales back, so one interval serves all axes.
    return Round(v / snapInterval) * snapInterval;
}
template <glm::length_t N>
VectorInt<N> FloorToInt(Vector<N> v) {
    // PerComponent takes its component type from the rule, so an int rule yields an int vector.
    return PerComponent([](auto... parts) { return FloorToInt(parts...); }, v);
}
template <glm::length_t N>
VectorInt<N> CeilToInt(Vector<N> v) {
    return PerComponent([](auto... parts) { return CeilToInt(parts...); }, v);
}
template <glm::length_t N>
VectorInt<N> RoundToInt(Vector<N> v) {
    return PerComponent([](auto... parts) { return RoundToInt(parts...); }, v);
}

}  // namespace Dravik::Math
