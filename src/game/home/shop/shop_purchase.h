// What every purchase card does around a store purchase: its reports, the purchase, and on the home screen the
// showing of what arrived.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/config/records/shop_item_config.h"

namespace Game::ShopPurchase {

// How the home screen shows what arrived. The home root hands it over while it is up, and clears it as it goes; in a
// level there is none, and nothing is shown.
struct HomeShowcase {
    // A popup for rewards that are neither currencies nor timed grants.
    std::function<void(std::vector<RewardConfig>)> showPopupReward;
    // Coins and lives fly from the card to their counters.
    std::function<void(std::vector<RewardConfig>, Engine::Node& from)> tweenRewards;
    // The free gift's popup.
    std::function<void(std::vector<RewardConfig>, std::string placement)> showPopupRewardGift;
};

void SetHomeShowcase(HomeShowcase showcase);
const HomeShowcase& Showcase();

void TrackClick();
// Buys the item; once its goods are saved, `shown` gets them, while the card is there.
void Buy(const ShopItemConfig& item, Engine::Component& card,
         std::function<void(const std::vector<RewardConfig>&)> shown);
// On the home screen: what a purchase brought, from the card.
void Show(const std::vector<RewardConfig>& rewards, Engine::Node& card);

}  // namespace Game::ShopPurchase
