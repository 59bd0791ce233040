/*
 * Finds extremes of spans, with defined results for empty input and NaN, and holds the
 * non-template closeness and magnitude functions.
 */
#include "framework/numbers/math/comparison.h"

#include <algorithm>
#include <limits>

namespace Dravik::Math {

bool Approximately(Engine::Color a, Engine::Color b) {
    return Approximately(Engine::Vec4(a.r, a.g, a.b, a.a), Engine::Vec4(b.r, b.g, b.b, b.a));
}

int Abs(int x) {
    // Negating as unsigned avoids signed overflow for the most negative int.
    return x < 0 ? static_cast<int>(0u - static_cast<unsigned>(x)) : x;
}

float MinCopyLinq(std::span<const float> values) {
    float least = std::numeric_limits<float>::max();
    for (const float value : values) {
        // Tested explicitly, because std::min would pass over a NaN here.
        if (std::isnan(value)) return value;
        least = std::min(least, value);
    }
    return least;
}

int MinCopyLinq(std::span<const int> values) {
    // std::ranges::min must not be given an empty range.
    return values.empty() ? std::numeric_limits<int>::max() : std::ranges::min(values);
}

float MaxCopyLinq(std::span<const float> values) {
    float most = std::numeric_limits<float>::quiet_NaN();
    for (const float value : values) {
        // Starting from NaN lets the first real number replace it; later NaNs fail the comparison.
        if (std::isnan(most) || value > most) most = value;
    }
    return most;
}

int MaxCopyLinq(std::span<const int> values) {
    return values.empty() ? std::numeric_limits<int>::min() : std::ranges::max(values);
}

}  // namespace Dravik::Math
