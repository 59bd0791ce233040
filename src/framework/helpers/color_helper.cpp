/*
 * Converts colours to and from hex text and packed integers, one byte per channel. ToHex goes
 * through ColorExtension, which comes back to ColorToInt for the packing, so a change to
 * ColorToInt also changes the texts.
 */
#include "framework/helpers/color_helper.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "framework/helpers/color_extension.h"

namespace Quendel::ColorHelper {
namespace {

float ChannelAt(const std::string& digits, size_t place) {
    // The length is tested first, since substr throws std::out_of_range for a place past the end.
    const std::string pair = digits.size() >= place + 2 ? Engine::Strings::Trim(digits.substr(place, 2)) : "";
    uint8_t value = 0;
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    // from_chars stops at the first character that is no digit: "1G" would pass as 1 without the
    // test of `end`.
    if (error != std::errc() || end != pair.data() + pair.size())
        throw std::invalid_argument(digits + " is not a colour");
    return float(value) / 255;
}

}  // namespace

std::string ToHex(Engine::Color color) {
    return "#" + ColorExtension::ToRGBAHexString(color).substr(0, 6);
}

Engine::Color HexToColor(std::string_view text) {
    const std::string digits = Engine::Strings::Replace(Engine::Strings::Replace(text, "0x", ""), "#", "");
    // "FF8000" gives about (1, 0.502, 0) with alpha 1.
    return {ChannelAt(digits, 0), ChannelAt(digits, 2), ChannelAt(digits, 4),
            digits.size() == 8 ? ChannelAt(digits, 6) : 1};
}

int32_t ColorToInt(Engine::Color color) {
    const auto byte = [](float channel) { return uint32_t(Engine::RoundToInt(channel * 255)); };
    return int32_t(byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a));
}

Engine::Color IntToColor(int32_t packed) {
    // The factor is about 1/255, so a byte of 128 becomes about 0.502.
    const auto channel = [packed](int shift) { return float(uint32_t(packed) >> shift & 0xFF) * 0.003921569f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Quendel::ColorHelper
