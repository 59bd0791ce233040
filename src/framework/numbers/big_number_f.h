// A number of any size with a float mantissa of 12 whole digits, of which about seven are significant.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/numbers/big_number.h"
#include "framework/numbers/decimal.h"

namespace Quendel {

class BigNumberF : public BigNumber<BigNumberF, float> {
public:
    static constexpr int32_t MAX_READ_LENGTH = 12;
    static constexpr float MAX_READ_VALUE = 999'999'999'999.0f;

    BigNumberF() = default;
    // Decimal text with an optional exponent: "1.5E+20".
    explicit BigNumberF(std::string_view text);
    explicit BigNumberF(int32_t value) : BigNumberF(static_cast<float>(value)) {}
    explicit BigNumberF(int64_t value) : BigNumberF(static_cast<float>(value)) {}
    explicit BigNumberF(double value) { AssignDouble(value); }
    explicit BigNumberF(Decimal value) : BigNumberF(static_cast<float>(value)) {}
    explicit BigNumberF(float mantissa, int32_t exponent = 0) { Assign(mantissa, exponent); }
    BigNumberF(float mantissa, std::string_view unit) { AssignWithUnit(mantissa, unit); }

    static BigNumberF Zero() { return {}; }
    // `base` x 10^10.
    static BigNumberF AA(int32_t base);
    // Reads unit text in either case: "1.5K", "12aa".
    static BigNumberF ToBigNumber(std::string_view unitText);

    void Clear() { *this = Zero(); }

    using BigNumber::Pow;
    static BigNumberF Pow(BigNumberF number, float power) { return number.Pow(power); }
    static BigNumberF Pow(float number, float power) { return BigNumberF(number).Pow(power); }

    // Rounds half to even.
    int32_t ToInt() const;
    // Truncates.
    int64_t ToLong() const;
};

namespace BigNumberAlphaExtension {

inline BigNumberF ToBigNumber(float value) {
    return BigNumberF(value);
}

}  // namespace BigNumberAlphaExtension

}  // namespace Quendel
