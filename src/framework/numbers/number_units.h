// The short names of powers of a thousand: K, M, B, T, then AA, BB ... ZZ, AAA and so on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quendel::NumberUnits {

// Numbers with fewer digits are written without a unit.
inline constexpr int32_t kFewestDigits = 4;

// The unit of a number with this many whole digits.
std::string ForDigits(int32_t digits);
// How many of those digits stand before the point when the number is written in its unit: 1 to 3.
constexpr int32_t LeadingDigits(int32_t digits) {
    return (digits - 1) % 3 + 1;
}
// The power of ten of an upper-case unit. Of a long unit only the first letter and the length count.
int32_t PowerOf(std::string_view unit);

}  // namespace Quendel::NumberUnits
