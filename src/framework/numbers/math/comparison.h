// Comparing and limiting values: closeness, magnitude, clamps and extremes.
#pragma once

#include <cmath>
#include <concepts>
#include <span>

#include "engine/core/color.h"
#include "framework/numbers/math/constants.h"

namespace Dravik::Math {

// Exactly these two types, with no conversions, which keeps the scalar templates apart from the
// span and vector overloads.
template <class T>
concept Scalar = std::same_as<T, float> || std::same_as<T, int>;

using Engine::Approximately;
template <glm::length_t N>
bool Approximately(Vector<N> a, Vector<N> b) {
    // True only if every component is close.
    return glm::all(PerComponent(&Engine::Approximately, a, b));
}
bool Approximately(Engine::Color a, Engine::Color b);

inline float Abs(float x) {
    return std::abs(x);
}
// The most negative int stays negative.
int Abs(int x);
template <glm::length_t N>
Vector<N> Abs(Vector<N> v) {
    return glm::abs(v);
}

// Crossed limits are allowed: `min` is tested first.
template <Scalar T>
T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    // With crossed limits Clamp(5, 8, 2) returns 8, a case that std::clamp leaves undefined. A NaN
    // value fails both tests and comes back unchanged.
    if (value < min) return min;
    return value > max ? max : value;
}
template <glm::length_t N>
Vector<N> Clamp(Vector<N> value, Vector<N> min, Vector<N> max) {
    // The lambda is needed because an overloaded name cannot be passed as a rule by itself.
    return PerComponent([](auto... parts) { return Clamp(parts...); }, value, min, max);
}
using Engine::Clamp01;
template <glm::length_t N>
Vector<N> Clamp01(Vector<N> v) {
    return PerComponent([](auto... parts) { return Clamp01(parts...); }, v);
}
inline float ClampNeg1To1(float x) {
    // The int limits convert to float because only the value takes part in deducing T.
    return Clamp(x, -1, 1);
}
template <glm::length_t N>
Vector<N> ClampNeg1To1(Vector<N> v) {
    return PerComponent([](auto... parts) { return ClampNeg1To1(parts...); }, v);
}

// The first NaN if there is one; the largest finite value for no values.
float MinCopyLinq(std::span<const float> values);
// The largest int for no values.
int MinCopyLinq(std::span<const int> values);
// Ignores NaNs; NaN when there is nothing else.
float MaxCopyLinq(std::span<const float> values);
// The smallest int for no values.
int MaxCopyLinq(std::span<const int> values);

// Folds from the left over two or more arguments, which must all have the same type. If either of
// a pair is NaN the comparison fails and b is kept.
template <Scalar T, std::same_as<T>... More>
T Min(T a, T b, More... more) {
    const T kept = a < b ? a : b;
    // Ends the recursion at compile time; no overload takes a single scalar.
    if constexpr (sizeof...(more) == 0) {
        return kept;
    } else {
        return Min(kept, more...);
    }
}
// Follows the NaN rule of the span function, not that of the pairwise form.
inline float Min(std::span<const float> values) {
    return MinCopyLinq(values);
}
inline int Min(std::span<const int> values) {
    return MinCopyLinq(values);
}
template <glm::length_t N>
float Min(Vector<N> v) {
    // Starts from the first component, so no sentinel value is needed.
    float kept = v[0];
    for (glm::length_t i = 1; i < N; ++i)
        kept = Min(kept, v[i]);
    return kept;
}

// Mirrors Min, including its choice of b when either value is NaN.
template <Scalar T, std::same_as<T>... More>
T Max(T a, T b, More... more) {
    const T kept = a > b ? a : b;
    if constexpr (sizeof...(more) == 0) {
        return kept;
    } else {
        return Max(kept, more...);
    }
}
// Skips NaNs, unlike the span form of Min, which returns the first one.
inline float Max(std::span<const float> values) {
    return MaxCopyLinq(values);
}
inline int Max(std::span<const int> values) {
    return MaxCopyLinq(values);
}
template <glm::length_t N>
float Max(Vector<N> v) {
    float kept = v[0];
    for (glm::length_t i = 1; i < N; ++i)
        kept = Max(kept, v[i]);
    return kept;
}

}  // namespace Dravik::Math
