// Picks a place in a list of weights. A weight of 0 or less is never picked, except that a draw which lands on no
// weight at all gives 0.
#pragma once

#include <cstdint>
#include <span>

namespace Quendel::QUtil {

int32_t GetRandomIndexOfChances(std::span<const float> chances);
int32_t GetRandomIndexOfChances(std::span<const int32_t> chances);
// Draws against this total in place of the sum of the weights.
int32_t GetRandomIndexOfChances(std::span<const int32_t> chances, int32_t totalRatios);

}  // namespace Quendel::QUtil
