/*
 * Gathers the numbers of a remote table into a list of named values and reports the first one
 * below zero. Each overload only chooses which fields to list, while FirstOutOfBounds holds the
 * test and the wording for them all. The order of listing therefore decides which name is reported
 * when several values fail.
 */
#include "game/config/remote/remote_bounds.h"

#include <concepts>
#include <vector>

#include "engine/core/format.h"

namespace Game::RemoteBounds {
namespace {

// A number that counts coins, goods or rates, none of which may be below zero.
struct Bound {
    // Not owned. The names given here are string literals, which outlive any list.
    const char* name;
    // A double holds every int32_t and float exactly, so the conversion cannot move a value across
    // zero.
    double value;
};

std::optional<std::string> FirstOutOfBounds(const std::vector<Bound>& bounds) {
    for (const Bound& bound : bounds) {
        // Zero itself is in bounds, so a price of 0 passes.
        if (bound.value < 0) return Engine::Format("{0} below zero", bound.name);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> OutOfBounds(const MonetConfig& config) {
    const ConsumablePriceConfig& prices = config.consumablePrices;
    // With revivePrice at -5 and the tray at -1, the answer is "revivePrice below zero", because
    // that entry comes first.
    std::vector<Bound> bounds = {{"baseLevelRewardCoin", double(config.baseLevelRewardCoin)},
                                 {"revivePrice", double(config.revivePrice)},
                                 {"refillLivePrice", double(config.refillLivePrice)},
                                 {"consumablePrices.hammer", double(prices.hammer)},
                                 {"consumablePrices.magicWand", double(prices.magicWand)},
                                 {"consumablePrices.tray", double(prices.tray)},
                                 {"consumablePrices.magnet", double(prices.magnet)},
                                 {"consumablePrices.shuffle", double(prices.shuffle)},
                                 {"consumablePrices.shoppingCart", double(prices.shoppingCart)}};
    // All ranges share one name, so the answer does not tell which of them failed.
    for (const MultiplierRange& range : config.watchAdCoinMultiplierRanges) {
        bounds.push_back({"watchAdCoinMultiplierRanges.multiplierAmount", range.multiplierAmount});
    }
    return FirstOutOfBounds(bounds);
}

std::optional<std::string> OutOfBounds(const UserSegmentRemoteConfig& config) {
    // The rows of all segments go into one list, in table order. The answer names the field but
    // not the segment.
    std::vector<Bound> bounds;
    for (const UserSegmentConfig& row : config.configs) {
        bounds.push_back({"start_coin", double(row.start_coin)});
        bounds.push_back({"booster_price_rate", double(row.booster_price_rate)});
        bounds.push_back({"booster_purchase_amount", double(row.booster_purchase_amount)});
        // They take the place of the coin bar's multipliers.
        for (const float multiplier : row.coin_bar_endgame_reward) {
            bounds.push_back({"coin_bar_endgame_reward", multiplier});
        }
    }
    return FirstOutOfBounds(bounds);
}

template <class Row>
std::optional<std::string> OutOfBounds(const RewardRemoteConfig<Row>& config) {
    std::vector<Bound> bounds;
    for (const Row& row : config.configs) {
        // A row with a set of rewards has a list of values, and any other row has a single one.
        // The choice must be made at compile time, since neither kind has the other's member.
        // RaceRewardConfig counts as a set through CompetitiveRewardConfig.
        if constexpr (std::derived_from<Row, RewardsConfig>) {
            for (const int32_t value : row.rwValues) {
                bounds.push_back({"rwValues", double(value)});
            }
        } else {
            bounds.push_back({"value", double(row.value)});
        }
    }
    return FirstOutOfBounds(bounds);
}

// The header only declares this template, so a row type needs a line here before other source
// files can link against its check. A table such as DailyRewardRemoteConfig is matched through its
// RewardRemoteConfig base.
template std::optional<std::string> OutOfBounds(const RewardRemoteConfig<DailyRewardConfig>&);
template std::optional<std::string> OutOfBounds(const RewardRemoteConfig<RandomRewardConfig>&);
template std::optional<std::string> OutOfBounds(const RewardRemoteConfig<OnlineRewardConfig>&);
template std::optional<std::string> OutOfBounds(const RewardRemoteConfig<CollectionMilestoneConfig>&);
template std::optional<std::string> OutOfBounds(const RewardRemoteConfig<RaceRewardConfig>&);

std::optional<std::string> AmountOutOfBounds(double amount) {
    // The caller passes a bare number, so a general phrase takes the place of a field name.
    return FirstOutOfBounds({{"the value", amount}});
}

}  // namespace Game::RemoteBounds
