// The groups of players, and which of the rules that move a player between them are on.
#pragma once

#include <optional>
#include <vector>

#include "game/config/records/user_segment_config.h"

namespace Game {

struct UserSegmentRemoteConfig {
    std::vector<UserSegmentConfig> configs;
    // Rules 1 and 4 apply on a purchase, 2 when the player's data is first set up, and 3 at the end of a level.
    bool enableUserSegmentSwitchLogicNumber1 = false;
    bool enableUserSegmentSwitchLogicNumber2 = false;
    bool enableUserSegmentSwitchLogicNumber3 = false;
    bool enableUserSegmentSwitchLogicNumber4 = false;

    std::optional<UserSegmentConfig> GetUserSegmentConfig(int32_t segmentId) const;
};
BOOST_DESCRIBE_STRUCT(UserSegmentRemoteConfig, (),
                      (configs, enableUserSegmentSwitchLogicNumber1, enableUserSegmentSwitchLogicNumber2,
                       enableUserSegmentSwitchLogicNumber3, enableUserSegmentSwitchLogicNumber4))

}  // namespace Game
