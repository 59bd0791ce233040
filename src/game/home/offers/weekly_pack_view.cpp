/*
 * Fills the card of one pack, sells the pack and keeps the number left in step with the store's
 * data. Init has to come first: it stores the pack, and until then Refresh and a press on the buy
 * button do nothing. The number bought is not kept here; Refresh reads it afresh from the weekly
 * offer, at the end of Init and after a purchase.
 */
#include "game/home/offers/weekly_pack_view.h"

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "game/config/assets_collection.h"
#include "game/config/records/shop_item_config.h"
#include "game/data/data_manager.h"
#include "game/home/offers/granted_rewards.h"
#include "game/home/offers/pack_price.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/liveops/store/store_model.h"
#include "game/monetization/purchases.h"

namespace Game {

namespace Pool = Quendel::ComponentExtension;

void WeeklyPackView::OnCreate() {
    if (m_btnBuy) m_btnBuy->onClick.Add(this, &WeeklyPackView::BtnBuy_Pressed);
}

// Keeps the address of `pShopItem`, not a copy, so the config must outlive the card or be replaced
// by another Init.
void WeeklyPackView::Init(const ShopItemConfig& pShopItem, std::function<void()> pOnBuySuccess) {
    m_shopItemConfig = &pShopItem;
    onBuySuccess = std::move(pOnBuySuccess);
    m_txtName->SetText(pShopItem.name);
    if (Engine::Label* price = m_btnBuy->Label()) price->SetText(PackPriceText(pShopItem));
    // The icons of an earlier Init go back first, or they would stay on show among those of the
    // new pack.
    Pool::Free(m_imgBoosters);
    for (const RewardConfig& reward : pShopItem.GetRewards()) {
        switch (reward.type) {
            case IDs::RwType::r_Currency:
                if (reward.id == int32_t(IDs::Currency::c_Coin)) m_txtCoin->SetText(Engine::ToText(reward.value));
                break;
            case IDs::RwType::r_InfDuration:
                if (m_txtPowerUpValue) m_txtPowerUpValue->SetText(Quendel::TimeHelper::FormatDHMs(reward.value, 2));
                break;
            case IDs::RwType::r_Booster: {
                // The first icon of the pool tells where the others belong, so the pool must hold
                // at least one.
                Engine::Image& icon = Pool::Obtain(m_imgBoosters, m_imgBoosters.front()->GetNode().Parent());
                icon.SetSprite(AssetsCollectionExtension::GetRewardIcon(reward));
                icon.GetNode().SetActive(true);
                // One label serves all the icons: after boosters of 2 and then 3 it reads "x3".
                m_txtBoosterValue->SetText(Engine::Format("x{0}", reward.value));
                break;
            }
            default: break;
        }
    }
    Refresh();
}

void WeeklyPackView::Refresh() {
    if (m_shopItemConfig == nullptr) return;
    const OfferData* offer = DataManager::Local().StoreModel().GetOffer(IDs::Offer::OFFER_WEEKLY);
    // An offer that the store does not know counts as nothing bought.
    const int bought = offer != nullptr ? offer->CountBoughtItemInSession(m_shopItemConfig->id) : 0;
    const int limit = m_shopItemConfig->limit;
    // With a limit of 3 and 1 bought this reads "2/3 Available"; at 3 bought the button is
    // disabled and the card hidden.
    m_txtLimit->SetText(Engine::Format("{0}/{1} Available", limit - bought, limit));
    m_btnBuy->SetEnable(bought < limit);
    if (bought >= limit) GetNode().SetActive(false);
}

void WeeklyPackView::UpdateTimer(float duration) {
    m_txtTime->SetText(Quendel::TimeHelper::FormatDHMs(duration, 2));
}

void WeeklyPackView::BtnBuy_Pressed() {
    if (m_shopItemConfig == nullptr) return;
    const Engine::Ref<WeeklyPackView> self(this);
    Purchases::Buy(m_shopItemConfig->PackId(),
                   {.shopItemId = m_shopItemConfig->id, .offer = IDs::Offer::OFFER_WEEKLY, .tracked = false},
                   [self](const Purchases::Rewards& rewards) {
                       // Copied, since closing the sale may end the card's owner.
                       if (self && self->onBuySuccess) std::function<void()>(self->onBuySuccess)();
                       // Not tied to `self`: the rewards are shown even if the card went away
                       // during the purchase.
                       GrantedRewards::ShowPopup(rewards);
                       if (self) self->Refresh();
                   });
}

}  // namespace Game
