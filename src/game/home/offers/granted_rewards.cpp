/*
 * Hands granted rewards to one of the home screen's displays: the popup, the gift or the flight to
 * the counters. Show chooses between popup and flight, and the other functions each go straight to
 * one display. Without a home panel or root they return quietly, so callers need no check of their
 * own.
 */
#include "game/home/offers/granted_rewards.h"

#include <string>
#include <vector>

#include "game/config/data_config_extension.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"

namespace Game::GrantedRewards {

void Show(std::span<const RewardConfig> rewards, const Engine::Node* from) {
    // One special reward in the list is enough to send the whole list to the popup; nothing is
    // split between popup and flight.
    if (DataConfigExtension::IsSpecialRewards(rewards)) return ShowPopup(rewards);
    Fly(rewards, from);
}

void ShowPopup(std::span<const RewardConfig> rewards) {
    if (PanelHome* panels = HomeUIRoot::PanelHome()) panels->ShowPopupReward({rewards.begin(), rewards.end()});
}

void ShowGift(std::span<const RewardConfig> rewards, std::string_view placement) {
    if (PanelHome* panels = HomeUIRoot::PanelHome()) {
        panels->ShowPopupRewardGift({rewards.begin(), rewards.end()}, std::string(placement));
    }
}

void Fly(std::span<const RewardConfig> rewards, const Engine::Node* from) {
    const Engine::Ref<HomeUIRoot> root = HomeUIRoot::Instance();
    if (!root) return;
    // With the screen that asked gone, the icons set off from the manager's default start.
    std::vector<Engine::Ref<Engine::Node>> moveFrom;
    // The list takes references to mutable nodes, hence the cast; a null start leaves the list
    // empty.
    if (from != nullptr) moveFrom.emplace_back(const_cast<Engine::Node*>(from));
    root->TweenRewards({rewards.begin(), rewards.end()}, std::move(moveFrom));
}

}  // namespace Game::GrantedRewards
