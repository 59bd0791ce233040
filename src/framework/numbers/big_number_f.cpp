/*
 * Reads float-based numbers from exponent text and unit text, and converts them to integers. Both
 * readers split their text and leave the parsing of the digits to AssignDigits.
 */
#include "framework/numbers/big_number_f.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/common/debug.h"

namespace Quendel {
namespace {

namespace Strings = Engine::Strings;

// Powers of two, which a float holds exactly.
constexpr float kIntRange = 0x1p31f;
constexpr float kLongRange = 0x1p63f;
constexpr float kPowerOfAA = 10;

// Takes the digits off the front of `text`.
std::string_view TakeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    // Only the view's start moves, so `digits` still points at valid characters.
    text.remove_prefix(digits.size());
    return digits;
}

bool Take(std::string_view& text, char mark) {
    const bool found = text.starts_with(mark);
    if (found) text.remove_prefix(1);
    return found;
}

}  // namespace

BigNumberF::BigNumberF(std::string_view text) {
    const size_t mark = text.find('E');
    // An exponent that cannot be read counts as 0. Only a capital E is recognised.
    const int32_t exponent = mark == text.npos ? 0 : Engine::ParseInt(text.substr(mark + 1)).value_or(0);
    AssignDigits(text.substr(0, mark), exponent);
}

BigNumberF BigNumberF::AA(int32_t base) {
    return Ten().Pow(kPowerOfAA).Multiply(base);
}

BigNumberF BigNumberF::ToBigNumber(std::string_view unitText) {
    // Must outlive `rest` and `fraction`, which point into it.
    const std::string trimmed = Strings::Trim(unitText);
    std::string_view rest = trimmed;
    const bool negative = Take(rest, '-');
    if (!negative) Take(rest, '+');
    std::string digits(TakeDigits(rest));
    const std::string_view fraction = Take(rest, '.') ? TakeDigits(rest) : "";
    digits += fraction;
    // A unit or sign without digits gives zero and logs nothing.
    if (digits.empty()) return Zero();

    // The point is dropped and its places come off the unit's power, so scaling happens in the
    // text and not in float. With a unit of 10^3, 1.5 becomes "15" with power 2 and is padded to
    // "1500"; 1.2345 becomes "12345" with exponent -1.
    const int32_t power = GetPowFromUnit(Strings::ToUpper(Strings::Trim(rest))) - static_cast<int32_t>(fraction.size());
    digits.append(static_cast<size_t>(std::max(power, 0)), '0');
    BigNumberF number;
    number.AssignDigits(negative ? "-" + digits : digits, std::min(power, 0));
    return number;
}

int32_t BigNumberF::ToInt() const {
    if (pow != 0) return DigitsToInt();
    // A mantissa with pow 0 can reach almost 10^12, so it may well be outside this range.
    if (std::abs(readableValue) <= kIntRange) return Engine::RoundToInt(readableValue);
    Debug::LogError("Value is too big that can not be Integer!");
    return 0;
}

int64_t BigNumberF::ToLong() const {
    if (pow != 0) return DigitsToLong("Long");
    if (std::abs(readableValue) <= kLongRange) return Engine::SaturateCast<int64_t>(readableValue);
    Debug::LogError("Value is too big that can not be Long!");
    return 0;
}

}  // namespace Quendel
