// Shows the player what a purchase or a claim has just granted.
#pragma once

#include <span>
#include <string_view>

#include "game/config/records/reward_config.h"

namespace Engine {
class Node;
}

namespace Game::GrantedRewards {

// At home: the reward popup when anything is neither a currency nor a timed grant, else a flight from `from` to the
// counters. Elsewhere the grant is not shown. `from` may be null, when the screen that asked is gone.
void Show(std::span<const RewardConfig> rewards, const Engine::Node* from);
// At home, always the reward popup.
void ShowPopup(std::span<const RewardConfig> rewards);
// At home, the gift that opens on them, with its analytics placement.
void ShowGift(std::span<const RewardConfig> rewards, std::string_view placement);
// At home, always the flight.
void Fly(std::span<const RewardConfig> rewards, const Engine::Node* from);

}  // namespace Game::GrantedRewards
