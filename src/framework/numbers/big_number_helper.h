// Exponent and unit text straight from a string of digits or a float, without building a big number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quendel::BigNumberHelper {

// Four whole digits and an exponent: ("123456789", 2) gives "1234.56E+05". Text that is not a number reads as 0.
std::string ToNotation(std::string_view number, int32_t lengthAfterDot);

// `maxDigits` digits, cut and not rounded, and a unit: ("1000000", 3) gives "1.00M".
std::string ToKKKNumber(std::string_view digits, int32_t maxDigits);
// The same without trailing zeros: (1.5e6f, 3) gives "1.5M".
std::string ToKKKNumber(float value, int32_t maxDigits);

std::string RemoveDecimalPart(std::string_view number);
// Digits in the whole part.
int32_t GetLength(float number);

}  // namespace Quendel::BigNumberHelper
