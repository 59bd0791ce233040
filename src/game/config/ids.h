// The small numbers that name currencies, boosters, rewards, offers and features. Saves and configurations store the
// numbers and analytics send the names, so neither may change. A number with no name is kept as it is.
#pragma once

#include <cstdint>

#include <boost/describe.hpp>

namespace Game {

namespace IDs {

enum class Currency : int32_t { c_Coin = 1, c_Live = 2, c_Booster = 3 };
BOOST_DESCRIBE_ENUM(Currency, c_Coin, c_Live, c_Booster)

enum class Booster : int32_t { b_Tray = 1, b_Magnet = 2, b_ShoppingCart = 3, b_Shuffle = 4 };
BOOST_DESCRIBE_ENUM(Booster, b_Tray, b_Magnet, b_ShoppingCart, b_Shuffle)

enum class PowerUp : int32_t { p_Hammer = 1, p_Wand = 2 };
BOOST_DESCRIBE_ENUM(PowerUp, p_Hammer, p_Wand)

// Unlimited use for a time; the amount of such a reward is in seconds.
enum class InfDuration : int32_t { inf_Live = 1, inf_Hammer = 2, inf_Wand = 3 };
BOOST_DESCRIBE_ENUM(InfDuration, inf_Live, inf_Hammer, inf_Wand)

// The kind of a reward, which says what enumeration its id belongs to.
enum class RwType : int32_t {
    r_Currency = 1,
    r_Booster = 2,
    r_PowerUp = 3,
    r_InfDuration = 4,
    r_NoAds = 5,
    r_RandomBooster = 6,
};
BOOST_DESCRIBE_ENUM(RwType, r_Currency, r_Booster, r_PowerUp, r_InfDuration, r_NoAds, r_RandomBooster)

enum class TaskType : int32_t { Task_Collect_Item = 1 };
BOOST_DESCRIBE_ENUM(TaskType, Task_Collect_Item)

enum class Offer : int32_t {
    OFFER_BEGINNER = 1,
    OFFER_BEGINNER_SALE_1 = 2,
    OFFER_BEGINNER_SALE_2 = 3,
    OFFER_NO_ADS = 4,
    OFFER_ADS_SALE_1 = 5,
    OFFER_ADS_SALE_2 = 6,
    OFFER_DAILY = 7,
    OFFER_WEEKLY = 8,
};
BOOST_DESCRIBE_ENUM(Offer, OFFER_BEGINNER, OFFER_BEGINNER_SALE_1, OFFER_BEGINNER_SALE_2, OFFER_NO_ADS, OFFER_ADS_SALE_1,
                    OFFER_ADS_SALE_2, OFFER_DAILY, OFFER_WEEKLY)

// Every member again as a plain number, which is what a reward's id is.
inline constexpr auto c_Coin = int32_t(Currency::c_Coin);
inline constexpr auto c_Live = int32_t(Currency::c_Live);
inline constexpr auto c_Booster = int32_t(Currency::c_Booster);
inline constexpr auto b_Tray = int32_t(Booster::b_Tray);
inline constexpr auto b_Magnet = int32_t(Booster::b_Magnet);
inline constexpr auto b_ShoppingCart = int32_t(Booster::b_ShoppingCart);
inline constexpr auto b_Shuffle = int32_t(Booster::b_Shuffle);
inline constexpr auto p_Hammer = int32_t(PowerUp::p_Hammer);
inline constexpr auto p_Wand = int32_t(PowerUp::p_Wand);
inline constexpr auto inf_Live = int32_t(InfDuration::inf_Live);
inline constexpr auto inf_Hammer = int32_t(InfDuration::inf_Hammer);
inline constexpr auto inf_Wand = int32_t(InfDuration::inf_Wand);
inline constexpr auto r_Currency = int32_t(RwType::r_Currency);
inline constexpr auto r_Booster = int32_t(RwType::r_Booster);
inline constexpr auto r_PowerUp = int32_t(RwType::r_PowerUp);
inline constexpr auto r_InfDuration = int32_t(RwType::r_InfDuration);
inline constexpr auto r_NoAds = int32_t(RwType::r_NoAds);
inline constexpr auto r_RandomBooster = int32_t(RwType::r_RandomBooster);
inline constexpr auto Task_Collect_Item = int32_t(TaskType::Task_Collect_Item);
inline constexpr auto OFFER_BEGINNER = int32_t(Offer::OFFER_BEGINNER);
inline constexpr auto OFFER_BEGINNER_SALE_1 = int32_t(Offer::OFFER_BEGINNER_SALE_1);
inline constexpr auto OFFER_BEGINNER_SALE_2 = int32_t(Offer::OFFER_BEGINNER_SALE_2);
inline constexpr auto OFFER_NO_ADS = int32_t(Offer::OFFER_NO_ADS);
inline constexpr auto OFFER_ADS_SALE_1 = int32_t(Offer::OFFER_ADS_SALE_1);
inline constexpr auto OFFER_ADS_SALE_2 = int32_t(Offer::OFFER_ADS_SALE_2);
inline constexpr auto OFFER_DAILY = int32_t(Offer::OFFER_DAILY);
inline constexpr auto OFFER_WEEKLY = int32_t(Offer::OFFER_WEEKLY);

}  // namespace IDs

enum class LiveOpsType : int32_t {
    DailyRewards = 0,
    OnlineRewards = 1,
    StarChest = 2,
    LevelChest = 3,
    Collection = 4,
    Race = 5,
    WinStreak = 6,
    LavaQuest = 7,
};
BOOST_DESCRIBE_ENUM(LiveOpsType, DailyRewards, OnlineRewards, StarChest, LevelChest, Collection, Race, WinStreak,
                    LavaQuest)

}  // namespace Game
