/*
 * Picks the coin price of a booster or a power-up from the price table, with one case for each
 * item.
 */
#include "game/config/remote/monet_config.h"

namespace Game {

namespace {

constexpr int32_t kUnknownItemPrice = 100;

}  // namespace

int32_t MonetConfig::GetBoosterPrice(IDs::Booster type) const {
    // With no default label, compilers that warn about unhandled enumerators can point out a new
    // booster here.
    switch (type) {
        case IDs::Booster::b_Tray: return consumablePrices.tray;
        case IDs::Booster::b_Magnet: return consumablePrices.magnet;
        case IDs::Booster::b_ShoppingCart: return consumablePrices.shoppingCart;
        case IDs::Booster::b_Shuffle: return consumablePrices.shuffle;
    }
    // Reached only by a value that has no case above, which then costs 100 rather than nothing.
    return kUnknownItemPrice;
}

int32_t MonetConfig::GetPowerUpPrice(IDs::PowerUp type) const {
    switch (type) {
        case IDs::PowerUp::p_Hammer: return consumablePrices.hammer;
        case IDs::PowerUp::p_Wand: return consumablePrices.magicWand;
    }
    return kUnknownItemPrice;
}

}  // namespace Game
