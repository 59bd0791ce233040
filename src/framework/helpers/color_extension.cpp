/*
 * Packs a colour into four bytes, red highest, and prints them as hex digits.
 */
#include "framework/helpers/color_extension.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "framework/helpers/color_helper.h"

namespace Quendel::ColorExtension {

std::string ToRGBAHexString(Engine::Color color) {
    // A red of 128 or more makes the packed value negative; the unsigned cast prints its bits
    // instead of a minus sign.
    return fmt::format("{:08X}", uint32_t(ToRGBAHex(color)));
}

int32_t ToRGBAHex(Engine::Color color) {
    using Engine::Clamp01;
    // Clamped first, because ToInt lets channels spill over.
    return ToInt({Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)});
}

int32_t ToRGBAHex(Engine::Pixel bytes) {
    return int32_t(uint32_t(bytes.r) << 24 | uint32_t(bytes.g) << 16 | uint32_t(bytes.b) << 8 | bytes.a);
}

int32_t ToInt(Engine::Color color) {
    return ColorHelper::ColorToInt(color);
}

}  // namespace Quendel::ColorExtension
