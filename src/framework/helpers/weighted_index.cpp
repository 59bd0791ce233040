/*
 * Turns one random draw into an index by walking the running sum of the weights. The public
 * overloads differ in the total they draw against and share IndexAt for the walk.
 */
#include "framework/helpers/weighted_index.h"

#include <numeric>

#include "engine/core/numbers.h"
#include "engine/core/random.h"

namespace Quendel::QUtil {

namespace {

// With weights {2, 0, 3}, a draw of 1 gives index 0; a draw of 2 is not below 2, skips the zero
// and gives index 2.
template <class Sum, class Weight>
int32_t IndexAt(Sum draw, std::span<const Weight> chances) {
    Sum reached = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        if (chances[i] <= 0) continue;
        reached += chances[i];
        if (draw < reached) return int32_t(i);
    }
    return 0;
}

}  // namespace

int32_t GetRandomIndexOfChances(std::span<const float> chances) {
    return IndexAt(Engine::Random::Range(0.f, std::accumulate(chances.begin(), chances.end(), 0.f)), chances);
}

int32_t GetRandomIndexOfChances(std::span<const int32_t> chances) {
    return GetRandomIndexOfChances(chances, std::accumulate(chances.begin(), chances.end(), 0, Engine::WrappingAdd));
}

int32_t GetRandomIndexOfChances(std::span<const int32_t> chances, int32_t totalRatios) {
    // The 64-bit draw makes the running sum 64-bit too, so large weights cannot overflow it.
    return IndexAt(int64_t{Engine::Random::Range(0, totalRatios)}, chances);
}

}  // namespace Quendel::QUtil
