// A number of any size with a decimal mantissa of 15 whole digits, for sums that must stay exact.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/numbers/big_number.h"
#include "framework/numbers/big_number_f.h"
#include "framework/numbers/decimal.h"

namespace Quendel {

class BigNumberD : public BigNumber<BigNumberD, Decimal> {
public:
    static constexpr int32_t MAX_READ_LENGTH = 15;
    static constexpr Decimal MAX_READ_VALUE = 999'999'999'999'999;

    BigNumberD() = default;
    // Implicit, so that a BigNumberF can be an operand. Its fields are taken as they are, not normalised.
    BigNumberD(const BigNumberF& other);
    // Plain decimal text. Digits past the mantissa's length count as zeros.
    explicit BigNumberD(std::string_view text) { AssignDigits(text, 0); }
    explicit BigNumberD(int32_t value) { Assign(value, 0); }
    explicit BigNumberD(int64_t value) { Assign(value, 0); }
    explicit BigNumberD(float value);
    explicit BigNumberD(double value) { AssignDouble(value); }
    explicit BigNumberD(Decimal mantissa, int32_t exponent = 0) { Assign(mantissa, exponent); }
    BigNumberD(Decimal mantissa, std::string_view unit) { AssignWithUnit(mantissa, unit); }

    using BigNumber::Pow;
    static BigNumberD Pow(BigNumberD number, int32_t power) { return number.Pow(static_cast<float>(power)); }
    static BigNumberD Pow(float number, int32_t power) { return Pow(BigNumberD(number), power); }
    friend BigNumberD operator^(BigNumberD number, float power) { return number.Pow(power); }

    // True when `other` is more than nine digits longer.
    bool IsTooSmallTo(const BigNumberD& other) const;

    // Both truncate.
    int32_t ToInt() const;
    int64_t ToLong() const;
};

}  // namespace Quendel
