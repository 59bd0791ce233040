// One reward, and a set of rewards as configurations write it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <boost/describe.hpp>

#include "game/config/ids.h"

namespace Game {

struct RewardConfig {
    RewardConfig() = default;
    RewardConfig(IDs::RwType type, int32_t id, int32_t value) : type(type), id(id), value(float(value)) {}

    IDs::RwType type{};
    // A member of the enumeration that `type` names.
    int32_t id = 0;
    // A count, or seconds for a timed reward.
    float value = 0;

    bool operator==(const RewardConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(RewardConfig, (), (type, id, value))

// Whether any of the rewards takes the ads away.
bool GrantsNoAds(std::span<const RewardConfig> rewards);

// Three parallel lists. With no ids at all, every reward has id 0.
struct RewardsConfig {
    std::vector<IDs::RwType> rwTypes;
    std::vector<int32_t> rwIds;
    std::vector<int32_t> rwValues;

    // A reward that lacks its id or its value is logged and left out.
    std::vector<RewardConfig> GetRewards() const;
};
BOOST_DESCRIBE_STRUCT(RewardsConfig, (), (rwTypes, rwIds, rwValues))

}  // namespace Game
