// The operations that BigNumber needs of its mantissa, once for a decimal and once for a float.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/numbers/decimal.h"

namespace Quendel {

template <class Mantissa>
struct MantissaTraits;

template <>
struct MantissaTraits<Decimal> {
    // Smaller numbers are written without an exponent.
    static constexpr int32_t kFewestNotationDigits = 6;
    // Raising to a power keeps its running value below this.
    static constexpr double kPowerCeiling = 1e3;
    // The most whole digits that a product may have.
    static constexpr int32_t kProductDigits = 28;

    static std::optional<Decimal> Parse(std::string_view text) { return Decimal::Parse(text); }
    static bool IsFinite(const Decimal&) { return true; }
    static Decimal Truncate(const Decimal& value) { return value.Truncate(); }
    static Decimal Round(const Decimal& value, int places) { return value.Round(places); }
    static Decimal TimesPowerOfTen(const Decimal& value, int exponent) { return value.TimesPowerOfTen(exponent); }
    static Decimal OverPowerOfTen(const Decimal& value, int exponent);

    // Of the value rounded to a whole number.
    static int32_t DigitCount(const Decimal& value);
    static int32_t DigitCount(double value);

    static std::string Text(const Decimal& value) { return value.ToString(); }
    // Never in exponent form.
    static std::string PlainText(const Decimal& value) { return value.ToString(); }
    static std::string WholeText(const Decimal& value) { return value.ToWholeString(); }
    static std::string TextBelowUnits(const Decimal& value) { return value.Round(0).ToString(); }
};

template <>
struct MantissaTraits<float> {
    static constexpr int32_t kFewestNotationDigits = 4;
    static constexpr double kPowerCeiling = 1e5;
    static constexpr int32_t kProductDigits = 38;

    static std::optional<float> Parse(std::string_view text);
    static bool IsFinite(float value);
    static float Truncate(float value);
    static float Round(float value, int places);
    static float TimesPowerOfTen(float value, int exponent);
    static float OverPowerOfTen(float value, int exponent);

    // Of the value as it is, so 0 or less below 1.
    static int32_t DigitCount(float value);
    static int32_t DigitCount(double value);

    // All texts show seven significant digits at most.
    static std::string Text(float value);
    static std::string PlainText(float value);
    static std::string WholeText(float value);
    static std::string TextBelowUnits(float value);
};

}  // namespace Quendel
