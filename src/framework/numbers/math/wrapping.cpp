/*
 * Brings numbers back into a range by looping, clamping or bouncing. The public Wrap overloads
 * without a mode pass to the WrapBelow and WrapBetween templates, which have one form for integers
 * and one for floating point. The overloads with a mode choose among these, Clamp and PingPong,
 * and hand back the value unchanged for Oblivion.
 */
#include "framework/numbers/math/wrapping.h"

#include <cmath>
#include <concepts>
#include <stdexcept>
#include <type_traits>

#include "framework/numbers/math/comparison.h"
#include "framework/numbers/math/rounding.h"

namespace Dravik::Math {
namespace {

// Integer sums wrap round instead of overflowing.
template <std::integral T>
T Sum(T a, T b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) + static_cast<std::make_unsigned_t<T>>(b));
}

template <std::integral T>
T Difference(T a, T b) {
    return static_cast<T>(static_cast<std::make_unsigned_t<T>>(a) - static_cast<std::make_unsigned_t<T>>(b));
}

template <std::integral T>
T Remainder(T value, T divisor) {
    if (divisor == 0) throw std::domain_error("Cannot wrap a value into an empty range.");
    // The most negative value divided by -1 would trap.
    return divisor == -1 ? 0 : value % divisor;
}

// The remainder takes the sign of `value`, so a negative one is moved up by `max`: -7 below 5
// leaves -2, which becomes 3.
template <std::integral T>
T WrapBelow(T value, T max) {
    const T rest = Remainder(value, max);
    return rest < 0 ? Sum(rest, max) : rest;
}

// Nothing throws here: a `max` of 0 makes fmod give NaN, which passes through.
template <std::floating_point T>
T WrapBelow(T value, T max) {
    const T rest = std::fmod(value, max);
    return rest < 0 ? rest + max : rest;
}

template <std::integral T>
T WrapBetween(T value, T max, T min) {
    // Shifts the range to start at 0, wraps, and shifts back: 1 in [2, 5) becomes -1, then 2, then
    // 4. The test for an empty range comes first because Remainder would throw on it.
    return max == min ? min : Sum(WrapBelow(Difference(value, min), Difference(max, min)), min);
}

template <std::floating_point T>
T WrapBetween(T value, T max, T min) {
    return max == min ? min : WrapBelow(value - min, max - min) + min;
}

// A length of 0 leaves nowhere to go, so its NaN counts as no steps.
int32_t PingPongSteps(float t, float length) {
    return Engine::SaturateCast(PingPong(t, length));
}

}  // namespace

float Repeat(float value, float length) {
    // Floor rounds down for negative input too, so -1 with a length of 5 gives 4. The clamp
    // catches results that rounding pushes just outside.
    return Clamp(value - Floor(value / length) * length, 0, length);
}

float PingPong(float t, float length) {
    // Repeats over a there-and-back trip of twice the length, then folds the second half: 7 with a
    // length of 5 is 2 past the turn and gives 3.
    return length - Abs(Repeat(t, 2 * length) - length);
}

int32_t Wrap(int32_t value, int32_t max) {
    return WrapBelow(value, max);
}

int64_t Wrap(int64_t value, int64_t max) {
    return WrapBelow(value, max);
}

float Wrap(float value, float max) {
    return WrapBelow(value, max);
}

double Wrap(double value, double max) {
    return WrapBelow(value, max);
}

int32_t Wrap(int32_t value, int32_t max, int32_t min) {
    return WrapBetween(value, max, min);
}

int64_t Wrap(int64_t value, int64_t max, int64_t min) {
    return WrapBetween(value, max, min);
}

float Wrap(float value, float max, float min) {
    return WrapBetween(value, max, min);
}

double Wrap(double value, double max, double min) {
    return WrapBetween(value, max, min);
}

int32_t WrapIndex(WrapMode mode, int32_t value, int32_t max) {
    // Loop takes an exclusive limit and the other modes an inclusive one, hence the 1 taken off
    // for them. With 5 elements both ways end at index 4.
    return mode == WrapMode::Loop ? Wrap(value, max) : Wrap(mode, value, Difference(max, 1), 0);
}

int32_t Wrap(WrapMode mode, int32_t value, int32_t max, int32_t min) {
    switch (mode) {
        case WrapMode::Oblivion: break;
        case WrapMode::Clamp: return Clamp(value, min, max);
        case WrapMode::Loop: return Wrap(value, max, min);
        case WrapMode::PingPong:
            // Bounces on the distance from `min`: 7 in 2..5 is 5 steps along, folds to 1 and gives
            // 3.
            return Sum(min, PingPongSteps(static_cast<float>(Difference(value, min)),
                                          static_cast<float>(Difference(max, min))));
    }
    return value;
}

float Wrap(WrapMode mode, float value, float max, float min) {
    switch (mode) {
        case WrapMode::Oblivion: break;
        case WrapMode::Clamp: return Clamp(value, min, max - 1);
        case WrapMode::Loop: return Wrap(value, max, min);
        // The length is one less than the range, so the turn comes at `max` - 1.
        case WrapMode::PingPong: return min + static_cast<float>(PingPongSteps(value - min, max - min - 1));
    }
    return value;
}

}  // namespace Dravik::Math
