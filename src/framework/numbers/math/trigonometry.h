// Circular and hyperbolic functions. Angles are in radians.
#pragma once

#include <cmath>

namespace Dravik::Math {

inline float Cos(float x) {
    return std::cos(x);
}
inline float Sin(float x) {
    return std::sin(x);
}
inline float Tan(float x) {
    return std::tan(x);
}
inline float Acos(float x) {
    return std::acos(x);
}
// Like Acos, gives NaN outside -1..1.
inline float Asin(float x) {
    return std::asin(x);
}
inline float Atan(float x) {
    return std::atan(x);
}
// `y` comes first. The signs of both pick the quadrant: (1, -1) gives three quarters of PI, where
// Atan(-1) gives minus a quarter.
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}

// Cosecant, secant, cotangent, versine, coversine and chord.
inline float Csc(float x) {
    // Infinite at 0, where the sine is 0; Cot is too.
    return 1 / Sin(x);
}
inline float Sec(float x) {
    return 1 / Cos(x);
}
inline float Cot(float x) {
    return 1 / Tan(x);
}
inline float Ver(float x) {
    return 1 - Cos(x);
}
inline float Cvs(float x) {
    return 1 - Sin(x);
}
inline float Crd(float x) {
    // The straight distance between two points of a unit circle that are `x` apart: PI gives 2.
    return 2 * Sin(x / 2);
}

inline float Cosh(float x) {
    return std::cosh(x);
}
inline float Sinh(float x) {
    return std::sinh(x);
}
inline float Tanh(float x) {
    return std::tanh(x);
}
// NaN below 1.
inline float Acosh(float x) {
    return std::acosh(x);
}
inline float Asinh(float x) {
    return std::asinh(x);
}
// Infinite at -1 and 1, NaN beyond them.
inline float Atanh(float x) {
    return std::atanh(x);
}

}  // namespace Dravik::Math
