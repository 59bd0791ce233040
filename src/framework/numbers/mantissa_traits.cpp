/*
 * Supplies the arithmetic, digit counts and texts of a mantissa for both number types behind one
 * set of names. The decimal side counts digits on the rounded text, while the float side uses a
 * logarithm, so the two disagree below 1 and near powers of ten.
 */
#include "framework/numbers/mantissa_traits.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "framework/helpers/math/numbers.h"

namespace Quendel {
namespace {

using DecimalTraits = MantissaTraits<Decimal>;
using FloatTraits = MantissaTraits<float>;

// The logarithm is taken at the value's own precision on purpose: the float nearest to 10^12 lies just below it, and
// must still count as 13 digits.
template <class Real>
int32_t DigitsByLogarithm(Real value) {
    // Zero and non-finite values have no usable logarithm to convert to an integer. Otherwise 0.05
    // gives floor(-1.3) + 1 = -1.
    if (value == 0 || !std::isfinite(value)) return 1;
    return static_cast<int32_t>(std::floor(std::log10(std::abs(value)))) + 1;
}

float PowerOfTen(int exponent) {
    // Exponents above 38 give infinity.
    return std::pow(10.0f, static_cast<float>(exponent));
}

}  // namespace

Decimal DecimalTraits::OverPowerOfTen(const Decimal& value, int exponent) {
    // Dividing strips trailing zeros, so 1300 over 10^2 is 13 and not 13.00. The exponent must lie
    // within -28 to 28: 10^29 overflows, and 10^-29 rounds to a zero divisor.
    return value / Decimal(1).TimesPowerOfTen(exponent);
}

int32_t DecimalTraits::DigitCount(const Decimal& value) {
    // The sign is removed first so that it is not counted. 9.5 rounds to 10 and has 2 digits; 0.3
    // has 1.
    return static_cast<int32_t>((value < 0 ? -value : value).Round(0).ToString().size());
}

int32_t DecimalTraits::DigitCount(double value) {
    return static_cast<int32_t>(fmt::format("{:.0f}", std::abs(value)).size());
}

std::optional<float> FloatTraits::Parse(std::string_view text) {
    return Engine::ParseFloat(text);
}

bool FloatTraits::IsFinite(float value) {
    return std::isfinite(value);
}

float FloatTraits::Truncate(float value) {
    return std::trunc(value);
}

float FloatTraits::Round(float value, int places) {
    return MathHelper::Round(value, places);
}

float FloatTraits::TimesPowerOfTen(float value, int exponent) {
    return value * PowerOfTen(exponent);
}

float FloatTraits::OverPowerOfTen(float value, int exponent) {
    return value / PowerOfTen(exponent);
}

int32_t FloatTraits::DigitCount(float value) {
    return DigitsByLogarithm(value);
}

int32_t FloatTraits::DigitCount(double value) {
    return DigitsByLogarithm(value);
}

std::string FloatTraits::Text(float value) {
    return value == 0 ? "0" : Engine::ToText7(value);  // Never "-0".
}

std::string FloatTraits::PlainText(float value) {
    std::string text = Text(value);
    // An 'E' marks exponent form, which is replaced by the whole number written out.
    return text.find('E') == text.npos ? text : WholeText(value);
}

std::string FloatTraits::WholeText(float value) {
    return Engine::FormatValue(value, "0");
}

std::string FloatTraits::TextBelowUnits(float value) {
    // Keeps two decimal places, where the decimal form rounds to a whole number.
    return Text(Round(value, 2));
}

}  // namespace Quendel
