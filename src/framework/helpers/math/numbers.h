// Rounding, indices, integer texts, a little number theory and growth by level.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace Quendel::MathHelper {

// In single precision; halves go to the even neighbour.
float Round(float value, int decimals);
Engine::Vec2 Round(Engine::Vec2 value, int decimals);
Engine::Vec3 Round(Engine::Vec3 value, int decimals);

// `t` is not clamped.
inline float Lerp(float from, float to, float t) {
    return (1 - t) * from + to * t;
}

int ClampIndex(int value, int max);
// 0 when `max` is below 1.
int RepeatIndex(int value, int max);

// Padded with zeros to `bits` digits, and never cut.
std::string IntToBinary(int32_t value, int bits);
// -1 and '?' for what is no hex digit.
int HexToDecimal(char digit);
char DecimalToHexChar(int value);
// The lowest 8, 24 or 32 bits.
std::string DecimalToHex8(int32_t value);
std::string DecimalToHex24(int32_t value);
std::string DecimalToHex32(int32_t value);

// The sum and the factorial wrap round at 32 bits; a negative number's factorial is 0.
int32_t Sum(std::span<const int32_t> values);
int32_t Factorial(int32_t n);
int32_t GCD(int32_t a, int32_t b);
int32_t GCD(std::span<const int32_t> values);

// `grow` and `surplus` are percentages, and level 1 is the base.
float CalcCompoundingValue(float base, float grow, int level);
// The base whose values over all levels add up to the total less the surplus.
float CalcBaseValue(int maxLevel, float total, float grow, float surplus);

}  // namespace Quendel::MathHelper
