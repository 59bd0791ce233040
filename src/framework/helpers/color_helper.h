// Named colours, and conversions between colours, hex texts and packed integers (red in the highest byte).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Quendel::ColorHelper {

// "#RRGGBB".
std::string ToHex(Engine::Color color);
// Six hex digits, or eight with alpha, after an optional "#" or "0x". Throws std::invalid_argument for anything else.
Engine::Color HexToColor(std::string_view text);

// Channels are not clamped: one beyond 0..1 spills into its neighbours.
int32_t ColorToInt(Engine::Color color);
// Undoes ColorToInt for channels within 0..1, up to the rounding to bytes. The sign of the integer
// carries no meaning of its own, as the bits are read unsigned: -1 has all four bytes at 255 and
// gives opaque white.
Engine::Color IntToColor(int32_t packed);

// These literals have six digits, red first and without alpha, so they are not in the packed form
// that IntToColor reads. Passed there, 0x92CBF1 would be taken as red 0, green 0x92, blue 0xCB and
// alpha 0xF1. Being constexpr, the constants can be used in other constant expressions, and being
// inline, they are one object across all sources that include them.
inline constexpr auto LightAzure = Engine::Color::Hex(0x92CBF1);
inline constexpr auto LightBrown = Engine::Color::Hex(0xD3B683);
inline constexpr auto LightLime = Engine::Color::Hex(0xAEFD6C);
inline constexpr auto LightGold = Engine::Color::Hex(0xFDDC5C);
inline constexpr auto LightPurple = Engine::Color::Hex(0xBF77F6);
inline constexpr auto LightYellow = Engine::Color::Hex(0xFFFE7A);
// The dark names are kept in alphabetical order.
inline constexpr auto DarkBlueGray = Engine::Color::Hex(0x666699);
inline constexpr auto DarkBrown = Engine::Color::Hex(0x654321);
inline constexpr auto DarkByzantium = Engine::Color::Hex(0x5D3954);
inline constexpr auto DarkCornflowerBlue = Engine::Color::Hex(0x26428B);
inline constexpr auto DarkCyan = Engine::Color::Hex(0x008B8B);
inline constexpr auto DarkElectricBlue = Engine::Color::Hex(0x536878);
// Not the CSS colour "darkgreen", which is the next constant; this one is much darker.
inline constexpr auto DarkGreen = Engine::Color::Hex(0x013220);
inline constexpr auto DarkGreenX11 = Engine::Color::Hex(0x006400);
inline constexpr auto DarkJungleGreen = Engine::Color::Hex(0x1A2421);
inline constexpr auto DarkKhaki = Engine::Color::Hex(0xBDB76B);
inline constexpr auto DarkLava = Engine::Color::Hex(0x483C32);
// Close to the next one in red, but with more green and blue, so the two are not interchangeable.
inline constexpr auto DarkLiver = Engine::Color::Hex(0x534B4F);
inline constexpr auto DarkLiverHorses = Engine::Color::Hex(0x543D37);
inline constexpr auto DarkMagenta = Engine::Color::Hex(0x8B008B);
inline constexpr auto DarkMossGreen = Engine::Color::Hex(0x4A5D23);
inline constexpr auto DarkOliveGreen = Engine::Color::Hex(0x556B2F);
inline constexpr auto DarkOrange = Engine::Color::Hex(0xFF8C00);
inline constexpr auto DarkOrchid = Engine::Color::Hex(0x9932CC);
inline constexpr auto DarkPastelGreen = Engine::Color::Hex(0x03C03C);
inline constexpr auto DarkPurple = Engine::Color::Hex(0x301934);
inline constexpr auto DarkRed = Engine::Color::Hex(0x8B0000);
inline constexpr auto DarkSalmon = Engine::Color::Hex(0xE9967A);
inline constexpr auto DarkSeaGreen = Engine::Color::Hex(0x8FBC8F);
inline constexpr auto DarkSienna = Engine::Color::Hex(0x3C1414);
inline constexpr auto DarkSkyBlue = Engine::Color::Hex(0x8CBED6);
inline constexpr auto DarkSlateBlue = Engine::Color::Hex(0x483D8B);
inline constexpr auto DarkSlateGray = Engine::Color::Hex(0x2F4F4F);
inline constexpr auto DarkSpringGreen = Engine::Color::Hex(0x177245);

}  // namespace Quendel::ColorHelper
