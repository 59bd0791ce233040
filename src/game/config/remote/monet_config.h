// Coins in and coins out: what a level pays, and what help costs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/config/ids.h"

namespace Game {

struct ConsumablePriceConfig {
    int32_t hammer = 0;
    int32_t magicWand = 0;
    int32_t tray = 0;
    int32_t magnet = 0;
    int32_t shuffle = 0;
    int32_t shoppingCart = 0;
};
BOOST_DESCRIBE_STRUCT(ConsumablePriceConfig, (), (hammer, magicWand, tray, magnet, shuffle, shoppingCart))

// The stretches of the coin bar, each from x to y, where stopping the arrow earns this multiplier.
struct MultiplierRange {
    float multiplierAmount = 0;
    std::vector<Engine::Vec2> ranges;
};
BOOST_DESCRIBE_STRUCT(MultiplierRange, (), (multiplierAmount, ranges))

struct MonetConfig {
    int32_t baseLevelRewardCoin = 0;
    ConsumablePriceConfig consumablePrices;
    int32_t revivePrice = 0;
    int32_t refillLivePrice = 0;
    std::vector<MultiplierRange> watchAdCoinMultiplierRanges;

    int32_t GetBoosterPrice(IDs::Booster type) const;
    int32_t GetPowerUpPrice(IDs::PowerUp type) const;
    // What one second of a timed grant is worth in analytics; it is not sold for coins.
    float GetInfDurationPrice() const { return 0.5f; }
};
BOOST_DESCRIBE_STRUCT(MonetConfig, (),
                      (baseLevelRewardCoin, consumablePrices, revivePrice, refillLivePrice,
                       watchAdCoinMultiplierRanges))

}  // namespace Game
