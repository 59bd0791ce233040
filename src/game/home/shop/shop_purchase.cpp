#include "game/home/shop/shop_purchase.h"

#include "game/config/data_config_extension.h"
#include "game/data/data_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/tracking/tracker.h"

namespace Game::ShopPurchase {

using Track = Feature_IAP_TRACK;

void TrackClick() {
    Tracker::LogEvent(Track{.action_type = Track::ACTION_TYPE::_action,
                            .action_name = Track::ACTION_NAME::_click_button_iap,
                            .placement = Track::PLACEMENT::_shop});
}

std::vector<RewardConfig> Grant(const ShopItemConfig& item, Engine::Node& card) {
    Tracker::LogEvent(
        Track{.action_type = Track::ACTION_TYPE::_action, .action_name = Track::ACTION_NAME::_purchase_success});
    std::vector<RewardConfig> rewards = DataManager::Local().RewardModel().ClaimIAPRewards(item.id, "_shop");
    if (DataConfigExtension::IsSpecialRewards(rewards)) {
        if (PanelHome* home = HomeUIRoot::PanelHome()) home->ShowPopupReward(rewards);
    } else if (const auto root = HomeUIRoot::Instance()) {
        root->TweenRewards(rewards, {Engine::Ref<Engine::Node>(&card)});
    }
    return rewards;
}

}  // namespace Game::ShopPurchase
