/*
 * Fills a popup with the contents and price of the pack sold under kOffer, counts down to the
 * offer's end and starts the purchase. Init finds the pack through the remote offers config and
 * lays out its rewards, and OnEnable starts the countdown. A finished purchase and a countdown
 * that runs out both close the popup through CloseWhenUncovered. The config row, the pack and the
 * offer's record are looked up again where they are needed, so no member holds a pointer to them.
 */
#include "game/home/offers/popup_no_ads_sale_offer.h"

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "engine/ui/label.h"
#include "framework/data/time/time_helper.h"
#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_manager.h"
#include "game/home/offers/close_when_uncovered.h"
#include "game/home/offers/granted_rewards.h"
#include "game/home/offers/pack_price.h"
#include "game/home/offers/reward_view_inf.h"
#include "game/level/game_director.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/liveops/store/store_model.h"
#include "game/monetization/purchases.h"

namespace Game {

namespace Pool = Quendel::ComponentExtension;

Game::RewardModel& PopupNoAdsSaleOffer::RewardModel() const {
    return DataManager::Local().RewardModel();
}

Game::StoreModel& PopupNoAdsSaleOffer::StoreModel() const {
    return DataManager::Local().StoreModel();
}

Game::OfferData* PopupNoAdsSaleOffer::OfferData() const {
    return StoreModel().GetOffer(kOffer);
}

std::optional<Game::OfferConfig> PopupNoAdsSaleOffer::OfferConfig() const {
    return ABTestManager::Instance().SpecialOffersConfig().Value()->GetOffer(kOffer);
}

// Only the first pack id of the row is used. The result is null when the offer has no row or the
// row lists no packs, so callers check it first.
const Game::ShopItemConfig* PopupNoAdsSaleOffer::ShopItemConfig() const {
    const auto row = OfferConfig();
    if (!row || row->ShopItemIds().empty()) return nullptr;
    return DataConfigCollection::Instance().GetShopItem(row->ShopItemIds().front());
}

void PopupNoAdsSaleOffer::Init() {
    PanelController::Init();
    m_btnBuy->onClick.Add(this, &PopupNoAdsSaleOffer::BtnBuy_Pressed);
    Pool::Free(m_rewardViewInfs);
    const Game::ShopItemConfig* pack = ShopItemConfig();
    if (pack == nullptr) return;
    // The pool must already hold a cell, because the parent of its first cell becomes the row for
    // the others.
    Engine::Node* cells = m_rewardViewInfs.front()->GetNode().Parent();
    bool anyCell = false;
    for (const RewardConfig& reward : pack->GetRewards()) {
        // Ad removal takes no cell and coins go to their own label: a pack of ad removal, 500
        // coins and one booster writes 500 and fills one cell.
        if (reward.type == IDs::RwType::r_NoAds) continue;
        if (reward.type == IDs::RwType::r_Currency && reward.id == int32_t(IDs::Currency::c_Coin)) {
            m_txtCoin->SetText(Engine::Format("{0}", reward.value));
            continue;
        }
        RewardViewInf& cell = Pool::Obtain(m_rewardViewInfs, cells);
        cell.Init(reward);
        cell.GetNode().SetActive(true);
        anyCell = true;
    }
    // A pack of coins and ad removal leaves no empty row.
    cells->SetActive(anyCell);
    if (Engine::Label* price = m_btnBuy->Label()) price->SetText(PackPriceText(*pack));
}

void PopupNoAdsSaleOffer::OnEnable() {
    StartRoutine(CountDown());
}

void PopupNoAdsSaleOffer::AfterShowing() {
    PanelController::AfterShowing();
    if (GameDirector::IsInAutoPlayMode()) Back();
}

Engine::Task<> PopupNoAdsSaleOffer::CountDown() {
    const Game::OfferData* offer = OfferData();
    float remaining = offer != nullptr ? offer->GetEndCountdown() : 0;
    Engine::Node& timer = *m_txtTime->GetNode().Parent();
    timer.SetActive(remaining > 0);
    if (remaining <= 0) co_return;
    while (true) {
        m_txtTime->SetText(Quendel::TimeHelper::FormatDHMs(remaining, 2));
        // With 7200 seconds left the text is refreshed after 10 seconds; from 3600 down it is
        // refreshed every second.
        co_await Engine::DelayUnscaled(remaining > 3600 ? 10 : 1);
        // Fetched anew after the wait, since the store may have replaced its records; a missing
        // record counts as no time left.
        offer = OfferData();
        remaining = offer != nullptr ? offer->GetEndCountdown() : 0;
        if (remaining <= 0) {
            CloseWhenUncovered(*this);
            co_return;
        }
    }
}

void PopupNoAdsSaleOffer::BtnBuy_Pressed() {
    const Game::ShopItemConfig* pack = ShopItemConfig();
    if (pack == nullptr) return;
    const Engine::Ref<PopupNoAdsSaleOffer> self(this);
    Purchases::Buy(pack->PackId(), {.shopItemId = pack->id, .offer = kOffer, .tracked = false},
                   [self](const Purchases::Rewards& rewards) {
                       if (self) CloseWhenUncovered(*self);
                       GrantedRewards::ShowPopup(rewards);
                   });
}

}  // namespace Game
