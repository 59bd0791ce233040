/*
 * Decides which catalogue item a purchase card sells and whether it is still on sale.
 * CheckAvailable calls IsAvailableForPurchase, which reloads the item through LoadShopConfig, so a
 * change of the test version is picked up at each check.
 */
#include "game/home/shop/ab_test_shop_item.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_manager.h"
#include "game/home/offers/pack_price.h"

namespace Game {

const ShopItemConfig* ABTestShopItem::LoadShopConfig() {
    const DataConfigCollection& catalogue = DataConfigCollection::Instance();
    m_shopItemConfig = catalogue.GetShopItem(m_packId);
    if (m_isABTesting && m_ABTestPackId > 0 && ABTestManager::Instance().EnableIapPacksABTestVersion().Value()) {
        // The variant replaces the base item even when the catalogue lacks it; the result is then
        // null.
        m_shopItemConfig = catalogue.GetShopItem(m_ABTestPackId);
    }
    return m_shopItemConfig;
}

bool ABTestShopItem::IsAvailableForPurchase() {
    // A card that has never been active has loaded nothing yet.
    const ShopItemConfig* item = LoadShopConfig();
    if (item == nullptr) return false;
    if (item->limit == 0) return true;
    const auto& bought = DataManager::Local().PlayerData().iapIdsBought;
    // With a limit of 2, one earlier purchase gives 1 < 2 and the item stays on sale; a second
    // ends it. Purchases count by the id of the loaded item, so a base item and its variant are
    // counted separately.
    return std::ranges::count(bought, item->id) < item->limit;
}

bool ABTestShopItem::CheckAvailable() {
    if (IsAvailableForPurchase()) return true;
    GetNode().SetActive(false);
    return false;
}

// Needs a loaded item, so call it only after CheckAvailable has returned true.
std::string ABTestShopItem::PriceText() const {
    return PackPriceText(*m_shopItemConfig);
}

}  // namespace Game
