// The base of the shop's purchase cards: which shop item a card sells, which may be another one under the test
// version of the purchase packs, and whether the player may still buy it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/config/records/shop_item_config.h"

namespace Game {

class ABTestShopItem : public Engine::Component {
public:
    ABTestShopItem(int packId, int abTestPackId = 0)
        : m_packId(packId), m_isABTesting(abTestPackId > 0), m_ABTestPackId(abTestPackId) {}

    // The item on sale; none when the catalogue has no such item.
    const ShopItemConfig* LoadShopConfig();
    // An item without a limit is always on sale; a limited one until it has been bought that often.
    bool IsAvailableForPurchase();

protected:
    // The store's price of the item, else its price in dollars.
    std::string PriceText() const;
    // Deactivates the card and gives false when the item is not on sale.
    bool CheckAvailable();

    int m_packId;
    bool m_isABTesting;
    int m_ABTestPackId;
    const ShopItemConfig* m_shopItemConfig = nullptr;
};

}  // namespace Game
