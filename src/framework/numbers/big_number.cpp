/*
 * Computes with numbers held as a mantissa and a power of ten, with one body of code for the
 * decimal and the float mantissa. Arithmetic works on raw mantissas and exponents and hands its
 * result to Assign, directly or through AssignReal, which brings it to one normal form: pow 0
 * while the number fits the mantissa, a full-length mantissa otherwise. The text methods read
 * mantissa, pow and valueLength together, so the three have to change together. Results that are
 * not finite or have too large an exponent are logged and end as zero in AssignNotFinite.
 */
#include "framework/numbers/big_number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/common/debug.h"
#include "framework/numbers/big_number_d.h"
#include "framework/numbers/big_number_f.h"
#include "framework/numbers/mantissa_traits.h"
#include "framework/numbers/number_units.h"

namespace Quendel {
namespace {

// Leaves room to add a mantissa's length.
constexpr int64_t kLargestPow = std::numeric_limits<int32_t>::max() - 64;
// Digits that a long mantissa gives up before a division, and that a tiny divisor gains.
constexpr int kDivisionShift = 5;

// Needs only a comparison and a negation, so it serves Decimal as well as float.
template <class Mantissa>
Mantissa Abs(const Mantissa& value) {
    return value < 0 ? -value : value;
}

template <class T>
int Compare(const T& a, const T& b) {
    return (a > b) - (a < b);
}

// A mantissa and an exponent on their way to a normal form.
template <class Mantissa>
struct Scaled {
    Mantissa mantissa;
    // Wider than pow, so that the sum or difference of two powers fits until Assign checks it.
    int64_t exponent;

    // Keeps the value the same: 1234 with exponent 2 becomes 123.4 with exponent 3 for one place
    // left, and 12340 with exponent 1 for minus one.
    void MovePoint(int placesLeft) {
        using Traits = MantissaTraits<Mantissa>;
        mantissa = placesLeft > 0 ? Traits::OverPowerOfTen(mantissa, placesLeft)
                                  : Traits::TimesPowerOfTen(mantissa, -placesLeft);
        exponent += placesLeft;
    }
};

struct Power {
    double mantissa;
    double exponent;
};

// (digits x 10^exponent)^power for a positive power. Fourth powers bring the power down to 1 or less, while whole
// tens leave the mantissa so that it cannot overflow.
Power Raise(double digits, double exponent, double power, double ceiling) {
    // A number below 1 can come in as 0.05, which becomes 5 with the exponent two lower. Zero
    // would never leave this loop, so Pow deals with it first.
    for (; digits < 1; --exponent) {
        digits *= 10;
    }
    double tens = exponent * power;
    // For 2 to the power 8, the digits go from 2 to 16 with power 2 left, then to 65536 with power
    // 0.5 left, whose root is 256.
    while (power > 1) {
        digits = std::pow(digits, 4);
        power /= 4;
        // A ten taken from the digits is still to be raised to the remaining power, so it is worth
        // `power` tens in the result, not one.
        for (; digits > ceiling; tens += power) {
            digits /= 10;
        }
    }
    // The exponent must end whole, so its fraction goes to the mantissa: the root of 10^3 has 1.5
    // tens and becomes 3.16 x 10^1.
    const double wholeTens = std::trunc(tens);
    return {std::pow(digits, power) * std::pow(10.0, tens - wholeTens), wholeTens};
}

template <class Integer>
Integer OrLargest(std::optional<Integer> value, std::string_view typeName, std::string_view digits) {
    if (value) return *value;
    Debug::LogError(fmt::format("Value is invalid, can not be {}! {}", typeName, digits));
    return std::numeric_limits<Integer>::max();
}

}  // namespace

template <class Number, class Mantissa>
Number& BigNumber<Number, Mantissa>::Add(const Number& other) {
    using Traits = MantissaTraits<Mantissa>;
    if (other.readableValue == 0) return Self();
    // Both mantissas are brought to the larger exponent, so the smaller number shrinks and the sum
    // stays near the mantissa's range. With a decimal mantissa, 150000000000000 x 10^6 plus
    // 3000000 adds 3 to the mantissa.
    const int32_t larger = std::max(pow, other.pow);
    Assign(Traits::TimesPowerOfTen(readableValue, pow - larger) +
               Traits::TimesPowerOfTen(other.readableValue, other.pow - larger),
           larger);
    return Self();
}

template <class Number, class Mantissa>
Number& BigNumber<Number, Mantissa>::Subtract(const Number& other) {
    // Works on a copy, so a number can also be subtracted from itself.
    Number negated = other;
    negated.readableValue = -other.readableValue;
    return Add(negated);
}

template <class Number, class Mantissa>
Number& BigNumber<Number, Mantissa>::Multiply(const Number& other) {
    const int64_t exponent = int64_t{pow} + other.pow;
    // The plain product is taken only when its digits fit the mantissa type.
    if (pow == other.pow && valueLength + other.valueLength <= MantissaTraits<Mantissa>::kProductDigits) {
        Assign(readableValue * other.readableValue, exponent);
    } else {
        // The factor with the smaller pow is cut to one whole digit, and the exponent takes the
        // places it lost. For 150000000000000 x 10^6 times 200, the mantissa is multiplied by 2
        // and the exponent becomes 6 + 3 - 1 = 8.
        const BigNumber& larger = pow < other.pow ? other : Self();
        const BigNumber& smaller = pow < other.pow ? Self() : other;
        Assign(larger.readableValue * smaller.Leading(1), exponent + smaller.valueLength - 1);
    }
    return Self();
}

template <class Number, class Mantissa>
Number& BigNumber<Number, Mantissa>::Divide(const Number& other) {
    using Traits = MantissaTraits<Mantissa>;
    // Tested before the divisor, so zero divided by zero stays zero and logs nothing.
    if (readableValue == 0) return Self();
    if (other.readableValue == 0) {
        Debug::LogError("Could not divide to Zero!");
        return Self();
    }

    Scaled<Mantissa> dividend{readableValue, pow};
    Scaled<Mantissa> divisor{other.readableValue, other.pow};
    const Mantissa longest = Traits::OverPowerOfTen(Number::MAX_READ_VALUE, kDivisionShift);
    if (dividend.mantissa > longest) dividend.MovePoint(kDivisionShift);
    if (divisor.mantissa > longest) divisor.MovePoint(kDivisionShift);
    // A tiny divisor would take the quotient out of the mantissa's range.
    while (Abs(divisor.mantissa) * longest < 1) {
        // Ends because the divisor is not zero here. The divisor's exponent falls by five each
        // time, and subtracting it below gives those places back to the quotient.
        divisor.MovePoint(-kDivisionShift);
    }
    Assign(dividend.mantissa / divisor.mantissa, dividend.exponent - divisor.exponent);
    return Self();
}

template <class Number, class Mantissa>
Number& BigNumber<Number, Mantissa>::Pow(float power) {
    // Returning early keeps the digits exact, with no detour through double.
    if (power == 1) return Self();
    if (power == 0) return Self() = One();
    // An infinite power would keep Raise in its loop, as a quarter of infinity is still infinite.
    if (!std::isfinite(power)) {
        AssignNotFinite();
        return Self();
    }
    if (readableValue == 0) return power > 0 ? Self() : Self() = One().Divide(Self());

    const double magnitude = std::abs(power);
    // The number goes in as one whole digit and its exponent: 1500 is 1.5 with exponent 3.
    Power result =
        Raise(static_cast<double>(Abs(Leading(1))), Length() - 1, magnitude, MantissaTraits<Mantissa>::kPowerCeiling);
    // The reciprocal turns both parts over: 2 x 10^3 becomes 0.5 x 10^-3.
    if (power < 0) result = {1 / result.mantissa, -result.exponent};
    // Raise sees only the magnitude, so the sign is put back here: -2 to the power 3.5 is
    // negative, because the whole part 3 is odd.
    const bool negative = readableValue < 0 && std::fmod(std::trunc(magnitude), 2) == 1;
    AssignReal(negative ? -result.mantissa : result.mantissa, result.exponent);
    return Self();
}

template <class Number, class Mantissa>
Number& BigNumber<Number, Mantissa>::Sqrt() {
    // An odd exponent hands one ten to the mantissa, so that it halves exactly.
    const double mantissa = static_cast<double>(readableValue) * (pow % 2 == 0 ? 1 : 10);
    // The root of a negative number is NaN, which AssignReal logs and turns into zero.
    AssignReal(std::sqrt(mantissa), pow / 2);
    return Self();
}

template <class Number, class Mantissa>
Number BigNumber<Number, Mantissa>::Mod(const Number& other) const {
    if (CompareTo(other) < 0) return Self();
    // For 7 and 4 the quotient is 1.75, and its fraction 0.75 times 4 gives 3.
    const Mantissa quotient = (Self() / other).readableValue;
    return Number(quotient - MantissaTraits<Mantissa>::Truncate(quotient)).Multiply(other);
}

template <class Number, class Mantissa>
Number BigNumber<Number, Mantissa>::Lg(const Number& number, float base) {
    if (base == 1) {
        Debug::LogError("Infinity");
        return {};
    }
    // The logarithm of the mantissa plus pow is the base-ten logarithm of the whole number, which
    // never has to be written out as a double.
    return Number((std::log10(static_cast<double>(number.readableValue)) + number.pow) / std::log10(double{base}));
}

template <class Number, class Mantissa>
Number BigNumber<Number, Mantissa>::Random(const Number& first, const Number& second) {
    const Number& low = first.GreaterThan(second) ? second : first;
    // For 10 and 40 the ratio is 4, so a draw from 0 to 4 times 10 gives 0 to 40.
    const Number ratio = Max(first, second) / low;
    return low * Engine::Random::Range(0.0f, static_cast<float>(ratio.readableValue));
}

template <class Number, class Mantissa>
int BigNumber<Number, Mantissa>::CompareTo(const Number& other) const {
    // Exponents tell the order only between normal forms, and a converted number is not in one.
    const Number a(readableValue, pow);
    const Number b(other.readableValue, other.pow);
    if (a.pow == b.pow) return Compare(a.readableValue, b.readableValue);
    // The larger pow means the larger magnitude, so that number's sign alone decides: -2 x 10^20
    // is below 5 although its pow is higher.
    return a.pow > b.pow ? Compare(a.readableValue, Mantissa{}) : Compare(Mantissa{}, b.readableValue);
}

template <class Number, class Mantissa>
std::string BigNumber<Number, Mantissa>::GetString(bool stripDecimal) const {
    using Traits = MantissaTraits<Mantissa>;
    if (Length() < NumberUnits::kFewestDigits) return Traits::Text(Traits::Round(readableValue, stripDecimal ? 0 : 2));
    if (pow == 0) return stripDecimal ? Traits::WholeText(readableValue) : Traits::PlainText(readableValue);

    std::string digits = Traits::PlainText(readableValue);
    // Without a point, the end of the text takes its place, and the erase below then removes
    // nothing.
    const size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    // Moves the point right by pow, filling with zeros or cutting what is left of the fraction:
    // 150000000000000.25 with pow 6 becomes 150000000000000250000. A minus sign is already counted
    // in `point`.
    digits.resize(point + pow, '0');
    return digits;
}

template <class Number, class Mantissa>
std::string BigNumber<Number, Mantissa>::GetNotationString() const {
    using Traits = MantissaTraits<Mantissa>;
    if (pow == 0 && valueLength < Traits::kFewestNotationDigits) {
        const bool whole = readableValue == Traits::Truncate(readableValue);
        return Traits::Text(Traits::Round(readableValue, whole ? 0 : 2));
    }
    // The exponent counts the whole digits left behind: 123000000000000 with pow 6 has 21 digits,
    // keeps one and reads 1.23E+20.
    const int wholeDigits = pow == 0 ? 3 : 1;
    return fmt::format("{}E+{}", Traits::Text(Traits::Round(Leading(wholeDigits), 2)), Length() - wholeDigits);
}

template <class Number, class Mantissa>
std::string BigNumber<Number, Mantissa>::GetKKKString() const {
    using Traits = MantissaTraits<Mantissa>;
    if (Length() < NumberUnits::kFewestDigits) return Traits::TextBelowUnits(readableValue);

    const Mantissa inUnit = Leading(NumberUnits::LeadingDigits(Length()));
    const Mantissa size = Abs(inUnit);
    // Keeps about three digits in view: 1.23, 12.3 or 123. The choice comes before rounding, so
    // 9.996 still gets two places.
    const int places = size >= 100 ? 0 : size >= 10 ? 1 : 2;
    return Traits::Text(Traits::Round(inUnit, places)) + GetKKKUnit();
}

template <class Number, class Mantissa>
std::string BigNumber<Number, Mantissa>::GetKKKUnit() const {
    return NumberUnits::ForDigits(Length());
}

template <class Number, class Mantissa>
int32_t BigNumber<Number, Mantissa>::GetPowFromUnit(std::string_view unit) {
    return NumberUnits::PowerOf(unit);
}

template <class Number, class Mantissa>
void BigNumber<Number, Mantissa>::Assign(Mantissa mantissa, int64_t exponent) {
    using Traits = MantissaTraits<Mantissa>;
    // Has to come first: an infinite mantissa would stay above the maximum however often the point
    // moved.
    if (!Traits::IsFinite(mantissa)) return AssignNotFinite();

    // Below this a mantissa has room for one more digit, so the second loop cannot undo the first.
    // A decimal 1.5 x 10^20 ends as 150000000000000 with pow 6.
    static const Mantissa shortest = Number::MAX_READ_VALUE / 10;
    // Zero drops its exponent, or the second loop would run once for each power of ten.
    Scaled<Mantissa> value{mantissa, mantissa == 0 ? 0 : exponent};
    while (Abs(value.mantissa) > Number::MAX_READ_VALUE) {
        value.MovePoint(1);
    }
    while (value.exponent >= 1 && Abs(value.mantissa) < shortest) {
        value.MovePoint(-1);
    }
    // Checked after the loops, since moving the point changes the exponent.
    if (value.exponent > kLargestPow) return AssignNotFinite();
    // What is left of a negative exponent becomes decimal places, so pow is never negative: 5 x
    // 10^-2 is stored as 0.05. The bound keeps the cast within int.
    if (value.exponent < 0) {
        value = {Traits::TimesPowerOfTen(value.mantissa, static_cast<int>(std::max(value.exponent, -kLargestPow))), 0};
    }

    readableValue = value.mantissa == 0 ? Mantissa{} : value.mantissa;  // Zero has neither a sign nor places.
    pow = static_cast<int32_t>(value.exponent);
    valueLength = Traits::DigitCount(readableValue);
}

template <class Number, class Mantissa>
void BigNumber<Number, Mantissa>::AssignReal(double mantissa, double exponent) {
    if (!std::isfinite(mantissa)) return AssignNotFinite();
    // The clamp makes the cast to an integer possible. Twice the limit keeps an excessive exponent
    // above kLargestPow after Assign has moved the point, so it is still rejected.
    constexpr double kFurthest = 2.0 * kLargestPow;
    Assign(static_cast<Mantissa>(mantissa), static_cast<int64_t>(std::clamp(exponent, -kFurthest, kFurthest)));
}

template <class Number, class Mantissa>
void BigNumber<Number, Mantissa>::AssignDouble(double value) {
    // The extra digits come off while the value is still a double, before it is converted to the
    // mantissa type. With 15 digits, 10^20 has 6 too many and becomes 10^14 with exponent 6.
    const int32_t excess = std::max(MantissaTraits<Mantissa>::DigitCount(value) - Number::MAX_READ_LENGTH, 0);
    AssignReal(value / std::pow(10.0, excess), excess);
}

template <class Number, class Mantissa>
void BigNumber<Number, Mantissa>::AssignDigits(std::string_view text, int32_t exponent) {
    const std::string_view whole = text.substr(0, text.find('.'));
    // Whole digits beyond the mantissa's length are not parsed but counted into the exponent: 16
    // digits with a length of 12 leave the first 12 and add 4. Any fraction is dropped with them.
    const int64_t excess = std::max<int64_t>(std::ssize(whole) - Number::MAX_READ_LENGTH, 0);
    const auto mantissa = MantissaTraits<Mantissa>::Parse(excess > 0 ? whole.substr(0, Number::MAX_READ_LENGTH) : text);
    // Text that cannot be parsed becomes zero; an empty text does so without a log entry.
    if (!mantissa && !text.empty()) Debug::LogError(fmt::format("Could not convert value {}", whole));
    Assign(mantissa.value_or(Mantissa{}), exponent + excess);
}

template <class Number, class Mantissa>
void BigNumber<Number, Mantissa>::AssignWithUnit(Mantissa mantissa, std::string_view unit) {
    // The unit lookup is case-sensitive, hence the upper case.
    Assign(mantissa, GetPowFromUnit(Engine::Strings::ToUpper(unit)));
}

template <class Number, class Mantissa>
int32_t BigNumber<Number, Mantissa>::DigitsToInt() const {
    const std::string digits = ToString();
    return OrLargest(Engine::ParseInt(digits), "Integer", digits);
}

template <class Number, class Mantissa>
int64_t BigNumber<Number, Mantissa>::DigitsToLong(std::string_view typeName) const {
    // Written out and parsed because a number with pow above 0 can still fit 64 bits, which hold
    // up to 19 digits.
    const std::string digits = ToString();
    return OrLargest(Engine::ParseLong(digits), typeName, digits);
}

// Leaves pow out of account, so callers work out the exponent themselves: 12345 with two whole
// digits is 12.345.
template <class Number, class Mantissa>
Mantissa BigNumber<Number, Mantissa>::Leading(int wholeDigits) const {
    return MantissaTraits<Mantissa>::OverPowerOfTen(readableValue, valueLength - wholeDigits);
}

template <class Number, class Mantissa>
void BigNumber<Number, Mantissa>::AssignNotFinite() {
    Debug::LogError("Value is not finite and becomes zero!");
    *this = BigNumber();
}

// The member definitions are visible only in this file, so another number type needs its own line
// here to link.
template class BigNumber<BigNumberD, Decimal>;
template class BigNumber<BigNumberF, float>;

}  // namespace Quendel
