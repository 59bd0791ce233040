// The groups into which players are sorted, by the numbers that saves and configurations use.
#pragma once

#include <optional>
#include <string_view>

#include "game/config/records/user_segment_config.h"

namespace Game::UserSegment {

inline constexpr int kBlended = 1;
inline constexpr int kAds = 2;
inline constexpr int kPurchaser = 3;
inline constexpr int kIap = 4;
// Blended players and purchasers who have stopped buying.
inline constexpr int kBlendedAds = 5;
inline constexpr int kGgHybrid = 6;

constexpr bool IsValid(int segment) {
    return segment >= kBlended && segment <= kGgHybrid;
}

// The first segment of a player whom that campaign brought.
int FromCampaign(std::string_view campaignName);

// The row that applies to this player: none outside the segments, or when the configuration lacks it.
std::optional<UserSegmentConfig> ActiveConfig();

}  // namespace Game::UserSegment
