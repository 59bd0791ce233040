/*
 * Rules offers out by what the player has bought and by the purchase-pack test. The paired offers
 * consult IsWithdrawn when they validate, and StoreModel asks it after purchases; the weekly offer
 * is instead held back both at activation and at validation.
 */
#include "game/liveops/store/offer_controllers.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_manager.h"
#include "game/liveops/store/store_data.h"

namespace Game {
namespace {

bool IsPackTestOn() {
    return ABTestManager::Instance().EnableIapPacksABTestVersion().Value();
}

// A bought id that has no shop item counts as not being a starter pack.
bool IsStarterPack(int shopItemId) {
    const ShopItemConfig* item = DataConfigCollection::Instance().GetShopItem(shopItemId);
    return item && Engine::Strings::Contains(item->PackId(), "starter");
}

}  // namespace

bool NoAdsOfferDataController::IsWithdrawn() const {
    return DataManager::Local().HasBoughtRemoveAds();
}

bool StarterOfferDataController::IsWithdrawn() const {
    return IsPackTestOn() || std::ranges::any_of(DataManager::Local().PlayerData().iapIdsBought, IsStarterPack);
}

bool WeeklyOfferDataController::IsAvailable() const {
    return !IsPackTestOn();
}

void WeeklyOfferDataController::Validate() {
    // Only clears the flag; the next activation sets it again.
    if (IsPackTestOn()) OfferData()->available = false;
}

}  // namespace Game
