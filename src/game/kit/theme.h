// The game's palette, spacing and lettering. Lengths are canvas units, 1080 to the narrowest screen.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/text/text_style.h"

namespace Game::Kit {

// Buttons come in all of these; popups, title plates and ribbons in all but yellow and grey; bar fills in all but
// orange and grey.
enum class Hue { Green, Yellow, Blue, Purple, Red, Orange, Grey };

// The piece of a family in that hue: `SpriteIn("ui/button", Hue::Red)`.
Engine::Sprite SpriteIn(std::string_view family, Hue hue);
// The dark shade that outlines lettering on that hue.
Engine::Color ShadeOf(Hue hue);

namespace Palette {
inline constexpr Engine::Color kInk = Engine::Color::Hex(0x33204F);
inline constexpr Engine::Color kFadedInk = Engine::Color::Hex(0x8A7590);
inline constexpr Engine::Color kCream = Engine::Color::Hex(0xFFF6E0);
inline constexpr Engine::Color kGold = Engine::Color::Hex(0xFFCB2B);
inline constexpr Engine::Color kGreen = Engine::Color::Hex(0x4CC636);
inline constexpr Engine::Color kCyan = Engine::Color::Hex(0x25C9DC);
inline constexpr Engine::Color kBlue = Engine::Color::Hex(0x2F86F6);
inline constexpr Engine::Color kPurple = Engine::Color::Hex(0x9A5CF0);
inline constexpr Engine::Color kPink = Engine::Color::Hex(0xFF74B4);
inline constexpr Engine::Color kRed = Engine::Color::Hex(0xF2433D);
inline constexpr Engine::Color kOrange = Engine::Color::Hex(0xFF8C24);
inline constexpr Engine::Color kDimmer = Engine::Color::Hex(0x1A1033, 0.84f);
}  // namespace Palette

namespace Space {
inline constexpr float kTight = 12;
inline constexpr float kGap = 24;
inline constexpr float kWide = 40;
inline constexpr float kTouchTarget = 96;
inline constexpr float kPopupWidth = 920;
// The widest that anything gets by default, whatever the window's shape.
inline constexpr float kPageWidth = 1000;
// The banner ad's strip, and the slots that the screens keep for it.
inline constexpr float kBannerHeight = 150;
// How far a bottom bar's plate reaches below the safe area, to run under a system bar.
inline constexpr float kBarOverhang = 200;
}  // namespace Space

namespace Type {

// Light letters in a heavy outline, for any ground.
constexpr Engine::TextStyle Outlined(float size, Engine::Color color = Engine::Color::White(),
                                     Engine::Color outline = Palette::kInk) {
    return {.size = size,
            .color = color,
            .outlineColor = outline,
            .outlineWidth = Engine::TextStyle::kHeavyOutline,
            .shadowColor = outline,
            .shadowOffset = Engine::TextStyle::kHeavyShadow,
            .autoFit = true};
}

// Letters without an outline: ink on cream, or white on a dark plate.
constexpr Engine::TextStyle Plain(float size, Engine::Color color = Palette::kInk) {
    return {.size = size, .weight = Engine::FontWeight::ExtraBold, .color = color, .autoFit = true};
}

inline constexpr Engine::TextStyle kDisplay = Outlined(128);
inline constexpr Engine::TextStyle kTitle = Outlined(84);
inline constexpr Engine::TextStyle kHeading = Outlined(64);
inline constexpr Engine::TextStyle kCaption = Outlined(48);
inline constexpr Engine::TextStyle kSmall = Outlined(36);
// "+1", "x3"
inline constexpr Engine::TextStyle kAmount = Outlined(120, Palette::kGold);
// For cream cards.
inline constexpr Engine::TextStyle kLead = Plain(60);
inline constexpr Engine::TextStyle kBody = Plain(48);
inline constexpr Engine::TextStyle kNote = Plain(36);

}  // namespace Type

}  // namespace Game::Kit
