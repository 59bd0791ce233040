// What BigNumberD and BigNumberF share: a value of `readableValue` x 10^`pow`, its arithmetic, order and text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quendel {

// Numbers that fit the mantissa are held as they are, with `pow` 0; larger ones keep the mantissa at its full length.
// Nothing here throws: a fault is logged, and a result that is not finite becomes zero.
template <class Number, class Mantissa>
class BigNumber {
public:
    Mantissa readableValue{};
    int32_t pow = 0;
    // Digits in the whole part of `readableValue`.
    int32_t valueLength = 1;

    static Number Create(int32_t value) { return Number(value); }
    static Number Create(int64_t value) { return Number(value); }
    static Number Create(float value) { return Number(value); }
    static Number Create(std::string_view text) { return Number(text); }

    static Number One() { return Number(1); }
    static Number Two() { return Number(2); }
    static Number Ten() { return Number(10); }
    static Number OneHundred() { return Number(100); }

    // These change this number and return it.
    Number& Add(const Number& other);
    Number& Add(float other) { return Add(Number(other)); }
    Number& Add(int32_t other) { return Add(Number(other)); }
    Number& Subtract(const Number& other);
    Number& Subtract(float other) { return Subtract(Number(other)); }
    Number& Subtract(int32_t other) { return Subtract(Number(other)); }
    Number& Multiply(const Number& other);
    Number& Multiply(float other) { return Multiply(Number(other)); }
    Number& Multiply(int32_t other) { return Multiply(Number(other)); }
    // A zero divisor leaves the number as it is.
    Number& Divide(const Number& other);
    Number& Divide(float other) { return Divide(Number(other)); }
    Number& Divide(int32_t other) { return Divide(Number(other)); }
    // A negative number takes its sign from the whole part of the power.
    Number& Pow(float power);
    Number& Sqrt();

    // Approximate: the fraction of the quotient's mantissa, times the divisor.
    Number Mod(const Number& other) const;

    static Number Sqrt(Number number) { return number.Sqrt(); }
    static Number Lg(const Number& number, float base);
    static Number Max(const Number& first, const Number& second) { return first.GreaterThan(second) ? first : second; }
    // The smaller one times a draw from zero to the mantissa of their ratio.
    static Number Random(const Number& first, const Number& second);

    bool HasValue() const { return readableValue > 0; }
    // Digits in the whole part of the number.
    int32_t Length() const { return pow + valueLength; }
    // 1, 0 or -1.
    int CompareTo(const Number& other) const;
    int CompareTo(float other) const { return CompareTo(Number(other)); }
    bool GreaterThan(const Number& other) const { return CompareTo(other) > 0; }

    // Every digit: "1234567".
    std::string GetString(bool stripDecimal) const;
    std::string ToString() const { return GetString(true); }
    // "1.23E+17"
    std::string GetNotationString() const;
    // "1.23M"
    std::string GetKKKString() const;
    std::string GetKKKUnit() const;
    // Case-sensitive; 0 for a text that names no unit.
    static int32_t GetPowFromUnit(std::string_view unit);

    friend Number operator+(Number a, const Number& b) { return a.Add(b); }
    friend Number operator+(Number a, float b) { return a.Add(b); }
    friend Number operator+(float a, Number b) { return b.Add(a); }
    friend Number operator-(Number a, const Number& b) { return a.Subtract(b); }
    friend Number operator-(Number a, float b) { return a.Subtract(b); }
    friend Number operator-(float a, const Number& b) { return Number(a).Subtract(b); }
    friend Number operator*(Number a, const Number& b) { return a.Multiply(b); }
    friend Number operator*(Number a, float b) { return a.Multiply(b); }
    friend Number operator*(float a, Number b) { return b.Multiply(a); }
    friend Number operator/(Number a, const Number& b) { return a.Divide(b); }
    friend Number operator/(Number a, float b) { return a.Divide(b); }
    friend Number operator/(float a, const Number& b) { return Number(a).Divide(b); }
    friend Number operator%(const Number& a, const Number& b) { return a.Mod(b); }
    friend Number operator%(const Number& a, float b) { return a.Mod(Number(b)); }

protected:
    BigNumber() = default;

    // Each of these stores a value in its normal form.
    void Assign(Mantissa mantissa, int64_t exponent);
    void AssignReal(double mantissa, double exponent);
    void AssignDouble(double value);
    void AssignDigits(std::string_view text, int32_t exponent);
    void AssignWithUnit(Mantissa mantissa, std::string_view unit);

    // The digits read as an integer; the largest one when they do not fit.
    int32_t DigitsToInt() const;
    int64_t DigitsToLong(std::string_view typeName) const;

private:
    Number& Self() { return static_cast<Number&>(*this); }
    const Number& Self() const { return static_cast<const Number&>(*this); }
    // The mantissa with the point moved to leave this many whole digits.
    Mantissa Leading(int wholeDigits) const;
    void AssignNotFinite();
};

}  // namespace Quendel
