// Small operations on one colour. None of them clamps, except on the way to bytes.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"

namespace Quendel::ColorExtension {

inline constexpr float LightOffset = 0.0625f;

constexpr Engine::Color SetAlpha(Engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}
// Alpha is kept. A channel above 1 turns negative.
constexpr Engine::Color Invert(Engine::Color color) {
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}
constexpr Engine::Color Opaque(Engine::Color color) {
    return color.WithAlpha(1);
}
// The sum may pass 1: a channel of 0.98 becomes 1.0425. As nothing is cut off, Darker undoes this,
// up to rounding.
constexpr Engine::Color Lighter(Engine::Color color) {
    return color + Engine::Color{LightOffset, LightOffset, LightOffset, 0};
}
constexpr Engine::Color Darker(Engine::Color color) {
    return color - Engine::Color{LightOffset, LightOffset, LightOffset, 0};
}

// A plain mean without weights for the eye: pure green and pure blue both give a third.
constexpr float Brightness(Engine::Color color) {
    return (color.r + color.g + color.b) / 3;
}
// The tolerance is the smallest positive float, so a sum of 0.001 is already not black. Alpha is
// ignored.
constexpr bool IsApproximatelyBlack(Engine::Color color) {
    return color.r + color.g + color.b <= std::numeric_limits<float>::denorm_min();
}
// Tests the sum alone, so (2, 1, 0) passes too.
constexpr bool IsApproximatelyWhite(Engine::Color color) {
    return color.r + color.g + color.b >= 3;
}

// "RRGGBBAA", and the same four bytes packed.
std::string ToRGBAHexString(Engine::Color color);
// Negative when red is 128 or more; cast to uint32_t before comparing or printing.
int32_t ToRGBAHex(Engine::Color color);
int32_t ToRGBAHex(Engine::Pixel bytes);
// As ColorHelper::ColorToInt.
int32_t ToInt(Engine::Color color);

}  // namespace Quendel::ColorExtension
