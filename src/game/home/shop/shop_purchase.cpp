#include "game/home/shop/shop_purchase.h"

#include "game/config/data_config_extension.h"
#include "game/data/data_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game::ShopPurchase {
namespace {

HomeShowcase& Current() {
    static HomeShowcase showcase;
    return showcase;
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

std::vector<RewardConfig> Grant(const ShopItemConfig& item, Engine::Node& card) {
    Tracker::LogEvent(
        Track{.action_type = Track::ACTION_TYPE::_action, .action_name = Track::ACTION_NAME::_purchase_success});
    std::vector<RewardConfig> rewards = DataManager::Local().RewardModel().ClaimIAPRewards(item.id, "_shop");
    const HomeShowcase& home = Current();
    if (DataConfigExtension::IsSpecialRewards(rewards)) {
        if (home.showPopupReward) home.showPopupReward(rewards);
    } else if (home.tweenRewards) {
        home.tweenRewards(rewards, card);
    }
    return rewards;
}

}  // namespace Game::ShopPurchase
