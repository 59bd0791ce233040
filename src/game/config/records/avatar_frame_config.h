// An avatar frame and what unlocks it. No feature uses it yet: every frame is free.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

namespace Game {

struct AvatarFrameConfig {
    int32_t id = 0;
    std::string unlockCondition;
    int32_t conditionValue = 0;
};
BOOST_DESCRIBE_STRUCT(AvatarFrameConfig, (), (id, unlockCondition, conditionValue))

}  // namespace Game
