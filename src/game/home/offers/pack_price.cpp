/*
 * An absent store price becomes an empty string here, and that emptiness is what makes
 * PackPriceText fall back to the configured price behind a dollar sign.
 */
#include "game/home/offers/pack_price.h"

#include "engine/core/format.h"
#include "framework/services/purchases/iap_manager.h"
#include "game/config/records/shop_item_config.h"

namespace Game {

std::string StorePriceText(const std::string& productId) {
    return Quendel::IAPManager::Instance().GetProductLocalizedPrice(productId).value_or("");
}

std::string PackPriceText(const ShopItemConfig& item) {
    std::string price = StorePriceText(item.PackId());
    return price.empty() ? Engine::Format("${0}", item.price) : price;
}

}  // namespace Game
