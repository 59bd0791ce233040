// The banner ad as the screens see it: a screen keeps room for a banner that the player has not bought away, and gives
// the room up when the ads are bought away while one shows.
#pragma once

#include <span>

#include "engine/scene/node.h"
#include "game/config/records/reward_config.h"

namespace Game::Banner {

// A banner shows that the player has not bought away.
bool WantsRoom();
// Takes the banner down when the rewards take the ads away while one shows; true when it did, and the screen then
// frees the banner's room.
bool TakeDownFor(std::span<const RewardConfig> rewards);
// Shows or hides the places that a screen keeps for the banner.
void SetSlotsActive(std::span<const Engine::Ref<Engine::Node>> slots, bool active);

}  // namespace Game::Banner
