// The ids of the game's sounds. Each is made by the recipe of that name in assets/audio.
#pragma once

#include <array>

namespace Game::SoundCatalog {

inline constexpr const char* kBackgroundMusic = "music_background";
inline constexpr const char* kButtonClick = "sfx_tap_button";

struct Effect {
    const char* id;
    // The pitch strays this far from 1, against monotony. Tuneful sounds keep to 0 and vary by their takes.
    float pitchSpread = 0;
};

inline constexpr auto kEffects = std::to_array<Effect>({
    {kButtonClick, 0.04f},
    {"sfx_tap_item"},
    {"sfx_star_collect"},
    {"sfx_win_game"},
    {"sfx_lose_game"},
    {"sfx_box_receive"},
    {"sfx_box_complete"},
    {"sfx_box_combo2"},
    {"sfx_box_combo3"},
    {"sfx_box_combo4"},
    {"sfx_box_combo5"},
    {"sfx_box_combo6"},
    {"sfx_cache_receive"},
    {"sfx_booster_tray"},
    {"sfx_booster_magnet"},
    {"sfx_booster_wand"},
    {"sfx_booster_cart_enter"},
    {"sfx_booster_cart_exit", 0.06f},
    {"sfx_booster_unlock_popup"},
    {"sfx_booster_unlock_show"},
    {"sfx_booster_unlock_reach_target"},
});

}  // namespace Game::SoundCatalog
