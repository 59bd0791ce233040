/*
 * Computes base-ten arithmetic exactly in wide integers and rounds once at the end. The arithmetic
 * operators lift their operands into Wide, work on its signed 512-bit coefficient, and come back
 * through Narrow, which fits the result into 96 bits and 28 places or throws. Division cannot
 * always be exact, so it carries a marker digit for its remainder. Binary floating-point values
 * enter and leave by way of decimal text. Zero is kept without a sign.
 */
#include "framework/numbers/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <boost/multiprecision/cpp_int.hpp>
#include <fmt/core.h>

namespace Quendel {
namespace {

namespace mp = boost::multiprecision;
using Integer = mp::number<mp::cpp_int_backend<512, 512, mp::signed_magnitude, mp::unchecked, void>, mp::et_off>;

constexpr int kMaxScale = 28;
constexpr int kCoefficientBits = 96;
// Shifting any coefficient this many places leaves nothing on one side and overflows on the other.
constexpr int kFurthestShift = 60;
// Few enough digits that 0.1f becomes 0.1 and not 0.100000001.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

[[noreturn]] void ThrowOverflow() {
    throw std::overflow_error("Value is beyond the range of a decimal.");
}

// Compares by value, so 0.00 is refused as well as 0.
void RequireDivisor(const Decimal& divisor) {
    if (divisor == 0) throw std::domain_error("A decimal cannot be divided by zero.");
}

// The exponent must not be negative, since the cast to unsigned would make it enormous.
Integer PowerOfTen(int exponent) {
    return mp::pow(Integer(10), static_cast<unsigned>(exponent));
}

// Takes magnitudes without a sign. With a divisor of 10, 25 is a tie on the even quotient 2 and
// stays 2, while 35 is a tie on the odd 3 and becomes 4.
Integer DivideHalfEven(const Integer& magnitude, const Integer& divisor) {
    const Integer quotient = magnitude / divisor;
    const Integer twiceRest = magnitude % divisor * 2;
    const bool up = twiceRest > divisor || (twiceRest == divisor && mp::bit_test(quotient, 0));
    return up ? quotient + 1 : quotient;
}

template <class Real>
Real ReadBack(const std::string& text) {
    // Every Decimal lies within the range of a float, so the parse cannot overflow. Reading the
    // text rounds once; dividing a converted coefficient by a power of ten could round twice.
    Real value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// A value with room for every intermediate result: coefficient / 10^scale.
struct Decimal::Wide {
    // Carries the sign. The arithmetic is unchecked and would lose high bits silently, so callers
    // bound it: a 96-bit coefficient times 10^60 needs fewer than 300 bits.
    Integer coefficient;
    int scale = 0;

    static Wide Of(const Decimal& value) {
        const Integer magnitude = Integer(value._high) << 64 | value._low;
        return {value._negative ? -magnitude : magnitude, value._scale};
    }

    // The coefficient at a scale that is at least the value's own.
    static Integer At(const Decimal& value, int scale) {
        return Of(value).coefficient * PowerOfTen(scale - value._scale);
    }

    // Formats to the wanted number of significant digits, then applies the exponent to the parsed
    // mantissa. With 7 digits 0.1f prints as 1.000000e-01, becomes 0.1000000 and is trimmed to
    // 0.1. NaN and infinities throw as overflow.
    static Decimal FromReal(double value, int digits) {
        if (!std::isfinite(value)) ThrowOverflow();
        const std::string text = fmt::format("{:.{}e}", value, digits - 1);
        const size_t exponentAt = text.find('e');
        const Decimal leading = Parse(text.substr(0, exponentAt)).value();
        return Of(leading.TimesPowerOfTen(std::stoi(text.substr(exponentAt + 1)))).Trimmed();
    }

    // Tries the most decimal places first and gives up one at a time until the rounded coefficient
    // fits 96 bits. If even the whole number does not fit, it throws.
    Decimal Narrow(int maxScale = kMaxScale) const {
        for (int places = std::min(scale, maxScale); places >= 0; --places) {
            // Always from the exact value: rounding digit by digit would round twice.
            const Integer magnitude = DivideHalfEven(mp::abs(coefficient), PowerOfTen(scale - places));
            if ((magnitude >> kCoefficientBits) != 0) continue;
            Decimal result;
            result._low = static_cast<uint64_t>(magnitude & std::numeric_limits<uint64_t>::max());
            result._high = static_cast<uint32_t>(magnitude >> 64);
            result._scale = static_cast<uint8_t>(places);
            // A negative value that rounds to nothing becomes plain zero, so "-0" is never
            // printed.
            result._negative = coefficient < 0 && magnitude != 0;
            return result;
        }
        ThrowOverflow();
    }

    // Drops trailing zeros of the fraction only: 1.300 becomes 1.3, but 100 stays 100 because the
    // scale stops at 0.
    Decimal Trimmed() && {
        for (; scale > 0 && coefficient % 10 == 0; --scale) {
            coefficient /= 10;
        }
        return Narrow();
    }
};

Decimal::Decimal(float value) : Decimal(Wide::FromReal(value, kFloatDigits)) {}

Decimal::Decimal(double value) : Decimal(Wide::FromReal(value, kDoubleDigits)) {}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Digits on one side of the point are enough, so ".5" and "5." are both accepted.
    if (text.empty() || text == ".") return std::nullopt;

    Wide wide;
    bool afterPoint = false;
    for (const char character : text) {
        if (character == '.' && !afterPoint) {
            afterPoint = true;
        } else if (character < '0' || character > '9') {
            return std::nullopt;
        } else if (wide.scale < kFurthestShift) {
            // Digits after the 60th decimal place are still checked but no longer stored, which
            // keeps the coefficient within its 512 bits.
            wide.coefficient = wide.coefficient * 10 + (character - '0');
            if (afterPoint) ++wide.scale;
            // Stops as soon as the whole part is too large, before a long run of digits could wrap
            // the unchecked integer.
            if (!afterPoint && (wide.coefficient >> kCoefficientBits) != 0) return std::nullopt;
        }
    }
    try {
        // Half-even rounding is symmetric, so the sign can be applied after narrowing.
        return negative ? -wide.Narrow() : wide.Narrow();
    } catch (const std::overflow_error&) {
        return std::nullopt;  // The fraction rounded the largest value up.
    }
}

Decimal::operator float() const {
    return ReadBack<float>(ToString());
}

Decimal::operator double() const {
    return ReadBack<double>(ToString());
}

int64_t Decimal::ToInt64() const {
    // Truncation leaves a scale of 0, so the coefficient is the whole number itself.
    const Integer whole = Wide::Of(Truncate()).coefficient;
    if (whole < std::numeric_limits<int64_t>::min() || whole > std::numeric_limits<int64_t>::max()) {
        throw std::overflow_error("Value is beyond the range of a 64-bit integer.");
    }
    return static_cast<int64_t>(whole);
}

std::string Decimal::ToString() const {
    // Padding to one digit more than the scale guarantees a digit before the point: coefficient 5
    // at scale 2 becomes "005", then "0.05".
    std::string text = fmt::format("{:0>{}}", mp::abs(Wide::Of(*this).coefficient).str(), _scale + 1);
    if (_scale > 0) text.insert(text.size() - _scale, ".");
    return _negative ? "-" + text : text;
}

std::string Decimal::ToWholeString() const {
    const Integer unit = PowerOfTen(_scale);
    // Half a unit is added in the direction of the sign, and the division then cuts toward zero:
    // -2.5 is (-25 - 5) / 10 = -3, where Round(0) gives -2.
    const Integer half = _negative ? -unit / 2 : unit / 2;
    return ((Wide::Of(*this).coefficient + half) / unit).str();
}

Decimal Decimal::Round(int places) const {
    // The count of places must not be negative, or Narrow has no scale to try and throws.
    return Wide::Of(*this).Narrow(places);
}

Decimal Decimal::Truncate() const {
    return Wide{Wide::Of(*this).coefficient / PowerOfTen(_scale)}.Narrow();
}

Decimal Decimal::TimesPowerOfTen(int exponent) const {
    // Limiting the shift changes no result and bounds the size of the power.
    const int shift = std::clamp(exponent, -kFurthestShift, kFurthestShift);
    Wide wide = Wide::Of(*this);
    if (shift < 0) {
        // Going down only raises the scale, which is exact until Narrow rounds. Going up keeps the
        // scale, so 1.30 times 10 is 13.00.
        wide.scale -= shift;
    } else {
        wide.coefficient *= PowerOfTen(shift);
    }
    return wide.Narrow();
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    result._negative = !_negative && (_low != 0 || _high != 0);
    return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // Both coefficients are brought to the larger scale before adding, so 1.30 + 2 is 130 + 200 at
    // scale 2, or 3.30.
    const int scale = std::max(a._scale, b._scale);
    return Decimal::Wide{Decimal::Wide::At(a, scale) + Decimal::Wide::At(b, scale), scale}.Narrow();
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    using Wide = Decimal::Wide;
    return Wide{Wide::Of(a).coefficient * Wide::Of(b).coefficient, a._scale + b._scale}.Narrow();
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    using Wide = Decimal::Wide;
    RequireDivisor(b);
    constexpr int kPlaces = kMaxScale + 1;
    // The extra b._scale cancels the divisor's own scale and leaves the quotient with 29 places.
    // The power needed is between 1 and 57, never negative.
    const Integer dividend = Wide::At(a, kPlaces + b._scale);
    const Integer divisor = Wide::Of(b).coefficient;
    // One more digit records a remainder, so that a quotient just past a tie is not taken for the tie.
    const int remainderDigit = dividend % divisor == 0 ? 0 : dividend.sign() * divisor.sign();
    // Narrowed to 28 places before trimming, so 1 / 4 ends as 0.25.
    return Wide::Of(Wide{dividend / divisor * 10 + remainderDigit, kPlaces + 1}.Narrow()).Trimmed();
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    RequireDivisor(b);
    const int scale = std::max(a._scale, b._scale);
    // The integer remainder takes the sign of the dividend: -7 % 3 is -1, and 5.5 % 2 is 55 % 20
    // at scale 1, or 1.5.
    return Decimal::Wide{Decimal::Wide::At(a, scale) % Decimal::Wide::At(b, scale), scale}.Narrow();
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a._scale, b._scale);
    // The ordering is weak because 1.3 and 1.30 compare equal yet print differently.
    return Decimal::Wide::At(a, scale).compare(Decimal::Wide::At(b, scale)) <=> 0;
}

}  // namespace Quendel
