// Roots, powers and logarithms.
#pragma once

#include <cmath>

#include "framework/numbers/math/constants.h"

namespace Dravik::Math {

inline float Sqrt(float x) {
    return std::sqrt(x);
}
template <glm::length_t N>
Vector<N> Sqrt(Vector<N> v) {
    return glm::sqrt(v);
}

// A negative value with a fractional exponent gives NaN.
inline float Pow(float value, float exponent) {
    return std::pow(value, exponent);
}
inline float Exp(float x) {
    return std::exp(x);
}

inline float Log(float x) {
    return std::log(x);
}
inline float Log(float value, float base) {
    // Dividing in double precision keeps single-precision errors of the two logarithms out of the
    // ratio; only the result is rounded to float.
    return static_cast<float>(std::log(double{value}) / std::log(double{base}));
}
inline float Log10(float x) {
    return std::log10(x);
}

}  // namespace Dravik::Math
