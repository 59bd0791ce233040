#include "game/home/shop/shop_item_ad_bonus.h"

#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/home/shop/shop_purchase.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/monetization/ads_manager.h"

namespace Game {

void ShopItemAdBonus::OnStart() {
    m_btnSelect->onClick.Add(this, &ShopItemAdBonus::OnSelect);
}

void ShopItemAdBonus::OnSelect() {
    // The grant goes through the models, so it must not depend on this card still being there.
    AdsManager::Instance().ShowRewardVideo(&ShopItemAdBonus::GrantDrawnRewards, "shop_free_ad");
}

void ShopItemAdBonus::GrantDrawnRewards() {
    const auto drawn = ABTestManager::Instance().FreeRewards().Value()->GetRandomReward();
    if (!drawn) return;
    const auto rewards = DataManager::Local().RewardModel().ClaimRewards("ad_reward", drawn->GetRewards());
    if (const auto& show = ShopPurchase::Showcase().showPopupRewardGift) show(rewards, "");
}

}  // namespace Game
