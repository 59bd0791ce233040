/*
 * Turns a Hue into a sprite or an outline colour through one table, indexed by the enum's value,
 * so the two orders must match.
 */
#include "game/kit/theme.h"

#include <array>
#include <string>

namespace Game::Kit {
namespace {

struct HueEntry {
    std::string_view name;
    uint32_t shade;
};

// In the order of Hue.
constexpr std::array<HueEntry, 7> kHues{{{"green", 0x1F6130},
                                         {"yellow", 0x8F5116},
                                         {"blue", 0x203C8C},
                                         {"purple", 0x452585},
                                         {"red", 0x7A1B34},
                                         {"orange", 0x8A3A1C},
                                         {"grey", 0x4B4F6B}}};

}  // namespace

// Hue::Red is index 4, so "ui/button" becomes "ui/button_red". A value outside the table makes
// `at` throw.
Engine::Sprite SpriteIn(std::string_view family, Hue hue) {
    return Engine::Sprite::Find(std::string(family).append("_").append(kHues.at(size_t(hue)).name));
}

Engine::Color ShadeOf(Hue hue) {
    return Engine::Color::Hex(kHues.at(size_t(hue)).shade);
}

}  // namespace Game::Kit
