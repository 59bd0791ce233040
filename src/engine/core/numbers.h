// Conversions and integer sums that are defined for every input: no overflow, and halves round to even.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace Engine {

// Drops the fraction. A value out of range gives the nearest end, and NaN gives 0.
template <std::integral Int = int32_t, std::floating_point Float>
constexpr Int SaturateCast(Float value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;  // NOLINT(misc-redundant-expression): only NaN differs from itself
    if (value <= static_cast<Float>(Limits::min())) return Limits::min();
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

template <std::integral Int = int32_t, std::integral Other>
constexpr Int SaturateCast(Other value) {
    using Limits = std::numeric_limits<Int>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

template <std::floating_point Float>
Float RoundHalfEven(Float value) {
    return std::nearbyint(value);
}

// To that many decimal places.
inline double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::isfinite(value * scale) ? std::nearbyint(value * scale) / scale : value;
}

template <std::floating_point Float>
int32_t RoundToInt(Float value) {
    return SaturateCast(RoundHalfEven(value));
}
template <std::floating_point Float>
int32_t FloorToInt(Float value) {
    return SaturateCast(std::floor(value));
}
template <std::floating_point Float>
int32_t CeilToInt(Float value) {
    return SaturateCast(std::ceil(value));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    return SaturateCast(int64_t{a} + b);
}
constexpr int32_t SaturatingSub(int32_t a, int32_t b) {
    return SaturateCast(int64_t{a} - b);
}
constexpr int32_t SaturatingMul(int32_t a, int32_t b) {
    return SaturateCast(int64_t{a} * b);
}

// Sums that wrap round at 32 bits, as hashes need.
constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} + b);
}
constexpr int32_t WrappingSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} - b);
}
constexpr int32_t WrappingMul(int32_t a, int32_t b) {
    return static_cast<int32_t>(int64_t{a} * b);
}

// Division that rounds down, and its remainder, which is never negative. The divisor must be positive.
template <std::signed_integral Int>
constexpr Int FloorDiv(Int value, Int divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}
template <std::signed_integral Int>
constexpr Int FloorMod(Int value, Int divisor) {
    return value % divisor + (value % divisor < 0 ? divisor : 0);
}

}  // namespace Engine
