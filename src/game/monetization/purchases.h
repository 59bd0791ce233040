// The one road from a payment to the player's goods. Each payment that the store hands over is granted once: its goods
// and its transaction are saved at once, and only then is the store told that it arrived. So it holds when the screen
// that asked is gone, and for a payment that the store still held at start, which its product's own rewards grant.
//
//     Purchases::Buy(item.PackId(), {.shopItemId = item.id},
//                    Engine::WhileAlive(this, [this](const Purchases::Rewards& rewards) { Show(rewards); }));
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/purchases/iap_manager.h"
#include "game/config/ids.h"
#include "game/config/records/reward_config.h"

namespace Game::Purchases {

using Rewards = std::vector<RewardConfig>;

// What a payment grants.
struct Grant {
    int shopItemId = 0;
    // Bought through this offer, which records the purchase; its grants are named "iap".
    std::optional<IDs::Offer> offer;
    // Where analytics say the goods came from.
    std::string placement = "_shop";
    // The piggy bank pays out what it holds, not an item's rewards.
    bool piggyBank = false;
    // Reports the success to the purchase analytics.
    bool tracked = true;
};

// Runs once the goods are saved, with what they turned out to be.
using Shown = std::function<void(const Rewards&)>;

// Hands the purchase manager the grant of every payment. Once, before the store starts.
void Install();

// `shown` is the asking screen's display of the goods; wrap it in WhileAlive when it needs that screen.
void Buy(const std::string& productId, Grant grant, Shown shown,
         Quendel::IAPManager::FailureCallback onFailed = Quendel::IAPManager::TrackIAPFailed);

// What a payment grants that no Buy of this run asked for: its shop item's rewards, or the piggy bank's coins. None
// for a product that the shop does not sell.
std::optional<Grant> GrantOf(std::string_view productId);

}  // namespace Game::Purchases
