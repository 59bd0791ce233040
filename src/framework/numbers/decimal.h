// A base-ten number of 28 or 29 significant digits: a 96-bit coefficient, a sign and 0 to 28 decimal places. The
// places are part of the value's text, so 1.30 equals 1.3 but prints differently.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quendel {

// A result with too many digits is rounded half to even; one whose whole part does not fit throws
// std::overflow_error, and a zero divisor throws std::domain_error.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::signed_integral Integer>
    constexpr Decimal(Integer value)
        : _low(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value)), _negative(value < 0) {}
    // Keeps 7 significant digits.
    explicit Decimal(float value);
    // Keeps 15 significant digits.
    explicit Decimal(double value);

    // Digits with an optional sign and an optional point; nothing else.
    static std::optional<Decimal> Parse(std::string_view text);

    explicit operator float() const;
    explicit operator double() const;
    // Truncates toward zero.
    int64_t ToInt64() const;
    std::string ToString() const;
    // Rounded half away from zero to a whole number.
    std::string ToWholeString() const;

    // Half to even. A value with fewer places is unchanged.
    Decimal Round(int places) const;
    Decimal Truncate() const;
    Decimal TimesPowerOfTen(int exponent) const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    // The product has as many places as both factors together.
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // The quotient has no trailing zeros.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

private:
    struct Wide;

    uint64_t _low = 0;
    uint32_t _high = 0;
    uint8_t _scale = 0;
    bool _negative = false;
};

}  // namespace Quendel
