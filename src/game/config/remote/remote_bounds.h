// The one rule for the remote numbers that a value out of bounds breaks: a price below zero pays the player, and a
// reward, a rate or an amount bought below zero takes coins or goods away. An A/B test refuses such a value whole, from
// the server, the cache or the built-in text alike, for its built-in value. Each check names the first number out of
// bounds, as "revivePrice below zero"; none when all are in bounds. (A life interval of 0 or less is no reason to lose
// the rest of the balancing table: the table itself puts the built-in interval in its place.)
#pragma once

#include <optional>
#include <string>

#include "game/config/remote/monet_config.h"
#include "game/config/remote/reward_remote_config.h"
#include "game/config/remote/user_segment_remote_config.h"

namespace Game::RemoteBounds {

std::optional<std::string> OutOfBounds(const MonetConfig& config);
std::optional<std::string> OutOfBounds(const UserSegmentRemoteConfig& config);
// Any of the reward tables.
template <class Row>
std::optional<std::string> OutOfBounds(const RewardRemoteConfig<Row>& config);
// A plain number that counts coins or goods.
std::optional<std::string> AmountOutOfBounds(double amount);

}  // namespace Game::RemoteBounds
