// The one road from a payment to the player's goods. Each payment that the store hands over is granted once: its goods
// and its transaction are saved at once, and only then is the store told that it arrived. So it holds when the screen
// that asked is gone, and for a payment that the store still held at start: what its purchase asked for is saved before
// the store is asked, so that such a payment is granted the same way, through its offer too.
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
#include "game/data/player/purchase_grant.h"

namespace Game::Purchases {

using Rewards = std::vector<RewardConfig>;

// What a payment grants.
using Grant = PurchaseGrant;

// Runs once the goods are saved, with what they turned out to be.
using Shown = std::function<void(const Rewards&)>;

// Hands the purchase manager the grant of every payment. Once, before the store starts.
void Install();

// `shown` is the asking screen's display of the goods; wrap it in WhileAlive when it needs that screen.
void Buy(const std::string& productId, Grant grant, Shown shown,
         Quendel::IAPManager::FailureCallback onFailed = Quendel::IAPManager::TrackIAPFailed);

// What a payment grants that no purchase on record asked for: its shop item's rewards, or the piggy bank's coins. None
// for a product that the shop does not sell.
std::optional<Grant> GrantOf(std::string_view productId);

}  // namespace Game::Purchases
