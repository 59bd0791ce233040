/*
 * Stands between the purchase cards and Purchases::Buy: the tap is logged, the item is bought, and
 * the rewards come back through a callback tied to the card's life. Showing them goes through one
 * shared HomeShowcase, whose functions stay empty until SetHomeShowcase fills them.
 */
#include "game/home/shop/shop_purchase.h"

#include "engine/core/immortal.h"
#include "game/config/data_config_extension.h"
#include "game/monetization/purchases.h"
#include "game/tracking/tracker.h"

namespace Game::ShopPurchase {
namespace {

HomeShowcase& Current() {
    struct Shown {
        HomeShowcase showcase;
    };
    return Engine::Immortal<Shown>().showcase;
}

}  // namespace

using Track = Feature_IAP_TRACK;

void SetHomeShowcase(HomeShowcase showcase) {
    Current() = std::move(showcase);
}

const HomeShowcase& Showcase() {
    return Current();
}

void TrackClick() {
    Tracker::LogEvent(Track{.action_type = Track::ACTION_TYPE::_action,
                            .action_name = Track::ACTION_NAME::_click_button_iap,
                            .placement = Track::PLACEMENT::_shop});
}

void Buy(const ShopItemConfig& item, Engine::Component& card,
         std::function<void(const std::vector<RewardConfig>&)> shown) {
    // Logged before the purchase starts, so the event counts taps and not completed purchases.
    TrackClick();
    // The goods are granted even when the card is gone by then; only their showing needs it.
    Purchases::Buy(item.PackId(), {.shopItemId = item.id, .placement = "_shop"},
                   Engine::WhileAlive(&card, std::move(shown)));
}

void Show(const std::vector<RewardConfig>& rewards, Engine::Node& card) {
    const HomeShowcase& home = Current();
    // Each function is tested before use, because calling an empty std::function throws; without a
    // showcase the rewards go unshown.
    if (DataConfigExtension::IsSpecialRewards(rewards)) {
        if (home.showPopupReward) home.showPopupReward(rewards);
    } else if (home.tweenRewards) {
        home.tweenRewards(rewards, card);
    }
}

}  // namespace Game::ShopPurchase
