// The fixed numbers of the live-ops features. Times are in seconds.
#pragma once

#include <array>
#include <cstdint>

namespace Game::Constants {

inline constexpr int32_t DEFAULT_ENERGY = 5;
inline constexpr int32_t MAX_LIVE = 5;
// Stands in when the balancing configuration gives no usable time.
inline constexpr int32_t ENERGY_REGEN = 600;

// Daily groups rotate week by week, online groups day by day.
inline constexpr int32_t DAILY_REWARDS_GROUPS_AMOUNT = 3;
inline constexpr int32_t ONLINE_REWARDS_GROUPS_AMOUNT = 3;
inline constexpr int32_t ONLINE_RW_COUNTDOWN = 86400;
inline constexpr int32_t ONLINE_RW_COUNTDOWN_FREE = 3600;
inline constexpr int32_t ONLINE_RW_COUNTDOWN_AD = 0;

inline constexpr int32_t LEVEL_UNLOCK_PIGGY = 2;
// The bank can be bought once it holds the minimum.
inline constexpr int32_t PIGGY_BANK_MIN = 1000;
inline constexpr int32_t PIGGY_BANK_MAX = 1500;
inline constexpr char IAP_PIGGY_BANK[] = "piggy_bank";
// Its price is shown beside the bank's own, for comparison.
inline constexpr char IAP_PIGGY_BANK_ORIGIN[] = "piggy_bank_origin";

// Reference values only: changing these changes nothing. The game follows assets/config.
inline constexpr int32_t DEFAULT_COIN = 100;
inline constexpr int32_t LEVEL_UNLOCK_LEVEL_CHEST = 2;
inline constexpr int32_t LEVEL_UNLOCK_STAR_CHEST = 2;
inline constexpr int32_t LEVEL_UNLOCK_DAILY_REWARD = 4;
inline constexpr int32_t LEVEL_UNLOCK_ONLINE_REWARD = 7;
inline constexpr int32_t LEVEL_UNLOCK_COLLECTION = 11;
inline constexpr int32_t LEVEL_UNLOCK_RACE = 17;
inline constexpr int32_t LEVEL_UNLOCK_WIN_STREAK_RACE = 36;
inline constexpr char IAP_REMOVE_ADS[] = "removeads";
inline constexpr std::array<int32_t, 4> LEVELS_SHOW_RATING{3, 5, 10, 20};

// The chests' steps past their milestones, where a configuration gives none above 0.
inline constexpr int32_t LEVEL_CHEST_MAX_INTERVAL = 5;
inline constexpr int32_t STAR_CHEST_MAX_INTERVAL = 2500;

}  // namespace Game::Constants
