// What every purchase card does around a store purchase: its reports, the grant, and on the home screen the showing
// of what arrived.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "game/config/records/shop_item_config.h"

namespace Game::ShopPurchase {

void TrackClick();
// Grants the item and gives back what was granted. On the home screen a reward popup shows anything but currencies
// and timed grants; else the coins and lives fly from `card` to their counters. Elsewhere nothing is shown.
std::vector<RewardConfig> Grant(const ShopItemConfig& item, Engine::Node& card);

}  // namespace Game::ShopPurchase
