// Numbers that items and boxes share.
#pragma once

namespace Game::GameConfig {

inline constexpr int ITEM_IDLE_SORT_ORDER = 3000;
inline constexpr int ITEM_FLYING_SORT_ORDER = 3005;
inline constexpr float ITEM_JUMP_POWER = 4;
inline constexpr int TOTAL_SORTING_LAYERS_IN_A_BOX = 10;

}  // namespace Game::GameConfig
