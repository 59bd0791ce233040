/*
 * Finds a segment's settings by id; the first row counts if an id repeats, and an unknown id gives
 * none.
 */
#include "game/config/remote/user_segment_remote_config.h"

#include "game/config/remote/first_row.h"

namespace Game {

std::optional<UserSegmentConfig> UserSegmentRemoteConfig::GetUserSegmentConfig(int32_t segmentId) const {
    return FirstRow(configs, [&](const UserSegmentConfig& row) { return row.id == segmentId; });
}

}  // namespace Game
