// A colour with straight (not premultiplied) alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// The channels are plain floats and the operators do not clamp, so sums and differences can leave
// the range from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    // Color::Hex(0xFF8C24)
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // The shift binds tighter than the mask: 0xFF8C24 gives 255, 140 and 36, each over 255.
        // Bits above the low 24 are dropped.
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name.
    static std::optional<Color> Parse(std::string_view html);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Its channels are black, so a blend towards it darkens as well as fades; WithAlpha(0) keeps
    // the colour.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    // Full green, unlike Parse("green"), which gives 0x008000.
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    // Slightly warm, so not equal to Parse("yellow"), which gives 0xFFFF00.
    static constexpr Color Yellow() { return Hex(0xFFEB04); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha is added too: two opaque colours sum to an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Engine
