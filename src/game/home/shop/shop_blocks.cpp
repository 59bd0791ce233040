/*
 * Puts the shop's shelves into a column and decides which of them show. Build creates the cards
 * and keeps refs to just the three blocks whose visibility changes; Refresh then sets those from
 * the player's purchases and the test version. Refresh uses the refs unchecked, so it may only be
 * called on a ShopBlocks that Build returned.
 */
#include "game/home/shop/shop_blocks.h"

#include <algorithm>

#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_manager.h"
#include "game/home/shop/shop_item_ad_bonus.h"
#include "game/home/shop/shop_item_bundle.h"
#include "game/home/shop/shop_item_currency.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

// Ids in the shop's catalogue, and their variants under the test version of the purchase packs.
constexpr int kRemoveAds = 7, kRemoveAdsSale = 8;
// The first id is the regular pack and the second its variant, so the starter card sells 9, or 10
// under the test version.
constexpr int kStarterPack = 9, kStarterSale = 10;
constexpr int kBasketBundle = 11, kPantryBundle = 12, kMegaBundle = 13;
// Coin packs use the ids 1 to 6, directly below the remove-ads ids, so a seventh would collide
// with kRemoveAds.
constexpr int kCoinPacks = 6;

// Matches on the text "starter" in the pack id rather than on 9 and 10, so any starter pack
// counts. Bought ids that the catalogue no longer knows are skipped.
bool HasBoughtStarter() {
    const DataConfigCollection& catalogue = DataConfigCollection::Instance();
    return std::ranges::any_of(DataManager::Local().PlayerData().iapIdsBought, [&](int id) {
        const ShopItemConfig* item = catalogue.GetShopItem(id);
        return item != nullptr && item->PackId().find("starter") != std::string::npos;
    });
}

}  // namespace

ShopBlocks ShopBlocks::Build(Engine::Node& column, float width, bool withBundles) {
    ShopBlocks blocks;
    blocks.removeAdsGroup = ShopItemBundle::Create(column, "RemoveAds", kRemoveAds, kRemoveAdsSale,
                                                   {width, Engine::Sprite::Find("shop/bundle_no_ads")})
                                .GetNode();
    blocks.startBundleObject = ShopItemBundle::Create(column, "StarterBundle", kStarterPack, kStarterSale,
                                                      {width, Engine::Sprite::Find("shop/bundle_starter")})
                                   .GetNode();
    if (withBundles) {
        // A variant id of 0 means that the bundle has none and sells the same item in both
        // versions.
        ShopItemBundle::Create(column, "BasketBundle", kBasketBundle, 0,
                               {width, Engine::Sprite::Find("shop/bundle_weekly")});
        ShopItemBundleExtended::Create(column, "PantryBundle", kPantryBundle, 0,
                                       {width, Engine::Sprite::Find("shop/bundle_mega")});
        ShopItemBundleExtended::Create(column, "MegaBundle", kMegaBundle, 0,
                                       {width, Engine::Sprite::Find("shop/bundle_mega")});
    }
    // Three cells of 300 need 900 plus the gaps, so the home shop's 960 gets three columns, while
    // 900 falls back to two.
    const int columns = width >= 940 ? 3 : 2;
    Engine::Node& packs = Kit::Grid(column, "CoinPacks", columns, {300, 420}, Kit::Space::kGap);
    blocks.freeRewardObject = ShopItemAdBonus::Create(packs, "FreeGift").GetNode();
    // The loop number is at once the shop item id, the node name's suffix and the picture's key: 3
    // gives "Coins3" and "shop/coins_3".
    for (int pack = 1; pack <= kCoinPacks; ++pack) {
        const std::string key = "shop/coins_" + std::to_string(pack);
        ShopItemCurrency::Create(packs, "Coins" + std::to_string(pack), pack, Engine::Sprite::Find(key));
    }
    return blocks;
}

void ShopBlocks::Refresh() const {
    removeAdsGroup->SetActive(!DataManager::Local().HasBoughtRemoveAds());
    // This hides the card after the purchase of any starter pack, whereas the card's own check
    // counts only the item it sells.
    startBundleObject->SetActive(!HasBoughtStarter());
    freeRewardObject->SetActive(!ABTestManager::Instance().EnableIapPacksABTestVersion().Value());
}

}  // namespace Game
