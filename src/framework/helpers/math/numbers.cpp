/*
 * Wraps sums and products at 32 bits and formats signed numbers by their unsigned bits. The hex
 * texts are all cut from the eight digits of DecimalToHex32. CalcBaseValue reverses
 * CalcCompoundingValue by adding up the growth of a base of 1.
 */
#include "framework/helpers/math/numbers.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/core/numbers.h"

namespace Quendel::MathHelper {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

float Round(float value, int decimals) {
    const float scale = std::pow(10.0f, float(decimals));
    // Rounding 0.125 to 2 decimals goes from 12.5 to 12, so to 0.12.
    return Engine::RoundHalfEven(value * scale) / scale;
}

Engine::Vec2 Round(Engine::Vec2 value, int decimals) {
    return {Round(value.x, decimals), Round(value.y, decimals)};
}

Engine::Vec3 Round(Engine::Vec3 value, int decimals) {
    return {Round(Engine::Vec2(value), decimals), Round(value.z, decimals)};
}

int ClampIndex(int value, int max) {
    // The last index is the limit, so 5 with a `max` of 3 gives 2. When `max` is 0, a value from 0
    // up gives -1.
    return value < 0 ? 0 : std::min(value, Engine::SaturatingSub(max, 1));
}

int RepeatIndex(int value, int max) {
    return max < 1 ? 0 : Engine::FloorMod(value, max);
}

std::string IntToBinary(int32_t value, int bits) {
    // The cast shows a negative number in two's complement, so -1 has 32 ones.
    return fmt::format("{:0{}b}", uint32_t(value), std::max(bits, 1));
}

int HexToDecimal(char digit) {
    const size_t place = kHexDigits.find(digit >= 'a' && digit <= 'f' ? char(digit - 'a' + 'A') : digit);
    return place != std::string_view::npos ? int(place) : -1;
}

char DecimalToHexChar(int value) {
    // A negative value becomes a huge size_t, so one comparison rejects both ends.
    return size_t(value) < kHexDigits.size() ? kHexDigits[size_t(value)] : '?';
}

std::string DecimalToHex8(int32_t value) {
    // 300 is 0000012C, of which 2C stays.
    return DecimalToHex32(value).substr(6);
}

std::string DecimalToHex24(int32_t value) {
    return DecimalToHex32(value).substr(2);
}

std::string DecimalToHex32(int32_t value) {
    return fmt::format("{:08X}", uint32_t(value));
}

int32_t Sum(std::span<const int32_t> values) {
    return std::accumulate(values.begin(), values.end(), 0, Engine::WrappingAdd);
}

int32_t Factorial(int32_t n) {
    int32_t product = n < 0 ? 0 : 1;
    // A product that has wrapped to 0 stays 0, so the loop can end there. From 34 up this is the
    // result, as 34! holds 32 factors of two.
    for (int32_t factor = n; factor > 1 && product != 0; --factor) {
        product = Engine::WrappingMul(product, factor);
    }
    return product;
}

int32_t GCD(int32_t a, int32_t b) {
    // 12 and 18 go through (18, 12) and (12, 6) to (6, 0), which gives 6.
    return b > 0 ? GCD(b, a % b) : a;
}

int32_t GCD(std::span<const int32_t> values) {
    if (values.empty()) return 0;
    return std::accumulate(values.begin() + 1, values.end(), values.front(),
                           [](int32_t a, int32_t b) { return GCD(a, b); });
}

float CalcCompoundingValue(float base, float grow, int level) {
    return level < 2 ? base : base * std::pow(1 + grow / 100, float(level - 1));
}

float CalcBaseValue(int maxLevel, float total, float grow, float surplus) {
    // Three levels growing by 100 percent have 1 + 2 + 4 = 7 shares, so a total of 70 without
    // surplus gives a base of 10.
    float shares = 1;
    for (int level = maxLevel; level > 1; --level) {
        shares += CalcCompoundingValue(1, grow, level);
    }
    return (1 - surplus / 100) * total / shares;
}

}  // namespace Quendel::MathHelper
