// One thing that the shop or an offer sells for money.
#pragma once

#include <string>

#include "game/config/records/reward_config.h"

namespace Game {

class ShopItemConfig : public RewardsConfig {
public:
    int32_t id = 0;
    std::string name;
    // In US dollars; the store has the price that the player sees.
    float price = 0;
    // How often it can be bought; 0 for no limit.
    int32_t limit = 0;

    // The store's product id.
    const std::string& PackId() const { return packId; }

private:
    std::string packId;

    BOOST_DESCRIBE_CLASS(ShopItemConfig, (RewardsConfig), (id, name, price, limit), (), (packId))
};

}  // namespace Game
