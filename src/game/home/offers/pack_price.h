// What a pack costs, as the player reads it.
#pragma once

#include <string>

namespace Game {

class ShopItemConfig;

// The store's localized price, or the configured dollar price while the store has none.
std::string PackPriceText(const ShopItemConfig& item);
// The store's localized price alone; empty while the store has none.
std::string StorePriceText(const std::string& productId);

}  // namespace Game
