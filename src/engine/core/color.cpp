/*
 * Turns HTML colour text into a Color. Parse sends text that starts with '#' to ParseDigits and
 * looks anything else up in kNames; a failure on either path gives none, not a default colour.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNames[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},   {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},  {"grey", 0x808080},   {"lime", 0x00FF00},
    {"lightblue", 0xADD8E6}, {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xFFA500},    {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0}, {"teal", 0x008080},
    {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    // Five digits are read as width 1 and seven as width 2, so the next check refuses both.
    const size_t width = digits.size() >= 6 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

    std::array channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // The end pointer catches a pair such as "1G", where from_chars stops after one digit and
        // reports no error.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // A single digit counts as doubled: 8 gives 8 * 17 = 136, which is 0x88.
        channels[i] = float(width == 1 ? value * 17 : value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view html) {
    if (html.starts_with('#')) return ParseDigits(html.substr(1));
    // Setting bit 0x20 lowers an ASCII capital, so "Red" finds "red".
    const auto sameLetter = [](char given, char lower) { return (given | 0x20) == lower; };
    for (const auto& [name, rgb] : kNames) {
        if (std::ranges::equal(html, name, sameLetter)) return Hex(rgb);
    }
    return std::nullopt;
}

}  // namespace Engine
