/*
 * Brings floats and BigNumberF values into the decimal number and takes integers out of it.
 * Conversions to an integer read the mantissa directly while pow is 0 and go through the written
 * digits otherwise.
 */
#include "framework/numbers/big_number_d.h"

#include <cmath>
#include <limits>

#include "framework/common/debug.h"

namespace Quendel {
namespace {

constexpr int32_t kNegligibleDigits = 9;
constexpr std::string_view kTooBig = "Value is too big that can not be Integer!";

template <class Integer>
bool Fits(const Decimal& value) {
    return value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max();
}

}  // namespace

BigNumberD::BigNumberD(const BigNumberF& other) {
    // A float 1.5 x 10^20 arrives as 150000000000 with pow 9, where the normal form here has pow
    // 6. CompareTo therefore normalises copies first.
    readableValue = Decimal(other.readableValue);
    pow = other.pow;
    valueLength = other.valueLength;
}

BigNumberD::BigNumberD(float value) {
    // NaN fails this test too, and so reaches the check in AssignReal that turns it into zero.
    if (std::abs(value) <= static_cast<double>(MAX_READ_VALUE)) {
        Assign(Decimal(value), 0);
    } else {
        AssignDouble(value);
    }
}

bool BigNumberD::IsTooSmallTo(const BigNumberD& other) const {
    // Only lengths count: against 5 digits, 14 are not enough and 15 are.
    return other.Length() - Length() > kNegligibleDigits;
}

int32_t BigNumberD::ToInt() const {
    if (pow != 0) return DigitsToInt();
    if (Fits<int32_t>(readableValue)) return static_cast<int32_t>(readableValue.ToInt64());
    Debug::LogError(kTooBig);
    return HasValue() ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

int64_t BigNumberD::ToLong() const {
    if (pow != 0) return DigitsToLong("Integer");
    // A normal mantissa has at most 15 whole digits and passes.
    if (Fits<int64_t>(readableValue)) return readableValue.ToInt64();
    Debug::LogError(kTooBig);
    return 0;
}

}  // namespace Quendel
