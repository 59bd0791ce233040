#include "game/home/offers/granted_rewards.h"

#include "game/config/data_config_extension.h"

namespace Game::GrantedRewards {

void Show(std::span<const RewardConfig> rewards, const Engine::Node* from) {
    if (DataConfigExtension::IsSpecialRewards(rewards)) return ShowPopup(rewards);
    Fly(rewards, from);
}

void ShowPopup(std::span<const RewardConfig> /*rewards*/) {}

void ShowGift(std::span<const RewardConfig> /*rewards*/, std::string_view /*placement*/) {}

void Fly(std::span<const RewardConfig> /*rewards*/, const Engine::Node* /*from*/) {}

}  // namespace Game::GrantedRewards
