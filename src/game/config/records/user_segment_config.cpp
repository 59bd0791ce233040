/*
 * Turns a segment id into a fixed name.
 */
#include "game/config/records/user_segment_config.h"

#include <array>

namespace Game {

std::string UserSegmentConfig::GetUserGroupName(int32_t id) {
    static constexpr std::array kNames{"blended", "ads", "ad/bld_ purchaser", "IAP", "Blended_Ads", "GG Hybrid"};
    // Ids start at 1: id 4 reads index 3, "IAP", while 0 and 7 give "Unknown".
    return id >= 1 && id <= std::ssize(kNames) ? kNames[size_t(id - 1)] : "Unknown";
}

}  // namespace Game
