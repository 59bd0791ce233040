// The events with which records and models announce a change of the saved data. They go through
// Quendel::EventDispatcher, at once, so every listener has run before the change returns.
#pragma once

#include <string>
#include <vector>

#include "game/config/ids.h"
#include "game/config/records/reward_config.h"

namespace Game {

class OfferData;

// Listeners read the new level from the player record; `stage` stays 0.
struct LevelChangedEvent {
    int stage = 0;
};

struct BoosterChangedEvent {
    IDs::Booster booster{};
    int preValue = 0;
    int curValue = 0;
    std::string placement;
};

// A change made through LocalDataManager is followed by a second event with both values 0.
struct PowerUpChangedEvent {
    IDs::PowerUp type{};
    int preValue = 0;
    int curValue = 0;
    std::string placement;
};

// For lives, `curValue` is the amount before the cap; equal values mean that unlimited lives began or ended.
struct CurrencyChangedEvent {
    IDs::Currency currency{};
    int preValue = 0;
    int curValue = 0;
    std::string placement;
};

struct RefreshCurrencyViewEvent {
    std::vector<IDs::Currency> currencies;
};

struct AvatarChangedEvent {
    int id = 0;
};

struct AvatarFrameChangedEvent {
    int id = 0;
};

struct SettingChangedEvent {};

struct ClaimRewardsEvent {
    std::vector<RewardConfig> rewards;
};

struct DailyRewardChangedEvent {};
struct OnlineRewardChangedEvent {};
struct LevelChestChangedEvent {};
struct StarChestChangedEvent {};
struct PiggyBankChangedEvent {};

struct CollectionUpdatedEvent {
    int milestone = 0;
};
struct CollectionEndEvent {};

struct RaceRoundChangedEvent {};
struct WinStreakRaceUpdatedEvent {};
struct WeeklyLeaderboardChangedEvent {};

struct SpecialOfferUpdatedEvent {
    // Null after a purchase in the shop.
    OfferData* offer = nullptr;
};

}  // namespace Game
