/*
 * Shortens numbers by cutting and joining their digits as text. ToNotation writes an exponent,
 * while both ToKKKNumber functions pass whole digits to InUnit, which places the point and adds
 * the unit. The float version first turns its value into unsigned digits, because InUnit takes the
 * length of the text as the number of digits.
 */
#include "framework/numbers/big_number_helper.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "framework/numbers/mantissa_traits.h"
#include "framework/numbers/number_units.h"

namespace Quendel::BigNumberHelper {
namespace {

constexpr size_t kNotationHead = 4;
constexpr float kSmallestWithUnit = 1000;

std::string ToTwoPlaces(std::string_view number) {
    return Engine::ToText(Engine::RoundHalfEven(Engine::ParseDouble(number).value_or(0), 2));
}

std::string JoinAtPoint(std::string_view whole, std::string_view fraction) {
    return fmt::format("{}{}{}", whole, fraction.empty() ? "" : ".", fraction);
}

std::string_view WithoutTrailingZeros(std::string_view digits) {
    // For nothing but zeros the search gives npos, and adding 1 wraps it to 0, which leaves an
    // empty text.
    return digits.substr(0, digits.find_last_not_of('0') + 1);
}

enum class Zeros { Keep, Drop };

std::string InUnit(std::string_view digits, int32_t maxDigits, Zeros zeros) {
    const auto length = static_cast<int32_t>(digits.size());
    if (length < NumberUnits::kFewestDigits) return std::string(digits);
    const int32_t leading = NumberUnits::LeadingDigits(length);
    // The leading digits stay even when `maxDigits` is smaller; the maximum keeps the count from
    // going negative. With one leading digit and `maxDigits` 3, two digits follow the point.
    const std::string_view fraction = digits.substr(leading, std::max(maxDigits, leading) - leading);
    return JoinAtPoint(digits.substr(0, leading), zeros == Zeros::Keep ? fraction : WithoutTrailingZeros(fraction)) +
           NumberUnits::ForDigits(length);
}

}  // namespace

std::string ToNotation(std::string_view number, int32_t lengthAfterDot) {
    // Text that already has an exponent keeps it and only gains a missing sign: "1.239E5" becomes
    // "1.24E+5".
    if (const size_t mark = number.find('E'); mark != number.npos) {
        const std::string_view exponent = number.substr(mark + 1);
        const bool hasSign = exponent.starts_with('+') || exponent.starts_with('-');
        return fmt::format("{}E{}{}", ToTwoPlaces(number.substr(0, mark)), hasSign ? "" : "+", exponent);
    }

    const std::string whole = RemoveDecimalPart(number);
    if (whole.size() <= kNotationHead) return ToTwoPlaces(number);
    // A negative count would turn into a huge unsigned one.
    std::string fraction = whole.substr(kNotationHead, std::max(lengthAfterDot, 0));
    // Only a fraction made up of zeros goes: with three places "1234000" gives "1234E+03", but
    // "1234500" gives "1234.500E+03".
    if (WithoutTrailingZeros(fraction).empty()) fraction.clear();
    return fmt::format("{}E+{:02}", JoinAtPoint(whole.substr(0, kNotationHead), fraction),
                       whole.size() - kNotationHead);
}

std::string ToKKKNumber(std::string_view digits, int32_t maxDigits) {
    return InUnit(digits, maxDigits, Zeros::Keep);
}

std::string ToKKKNumber(float value, int32_t maxDigits) {
    const float magnitude = std::abs(value);
    if (magnitude < 1) return "0";
    // Infinity and NaN have no digits to cut, so they leave here.
    if (magnitude < kSmallestWithUnit || !std::isfinite(value)) return Engine::FormatValue(value, "0.#");
    // The unit follows the digits that are shown: a logarithm can be one too high just below a power of ten.
    const std::string digits = RemoveDecimalPart(Engine::FormatValue(magnitude, "0.###"));
    // The sign is added last, as InUnit would count it as a digit.
    return (value < 0 ? "-" : "") + InUnit(digits, maxDigits, Zeros::Drop);
}

std::string RemoveDecimalPart(std::string_view number) {
    return std::string(number.substr(0, number.find('.')));
}

int32_t GetLength(float number) {
    return MantissaTraits<float>::DigitCount(number);
}

}  // namespace Quendel::BigNumberHelper
