/*
 * Shows the three weekly packs and one shared countdown to the end of the sale. Init hands each
 * card its pack and a callback that closes the popup, and OnEnable starts the countdown that feeds
 * the remaining time to the cards. The popup closes when that time runs out or when a card calls
 * back.
 */
#include "game/home/offers/popup_weekly_sale.h"

#include "engine/task/wait.h"
#include "game/config/ab_test_manager.h"
#include "game/config/data_config_collection.h"
#include "game/data/data_manager.h"
#include "game/home/offers/close_when_uncovered.h"
#include "game/home/offers/weekly_pack_view.h"
#include "game/liveops/store/store_model.h"

namespace Game {

Game::StoreModel& PopupWeeklySale::StoreModel() const {
    return DataManager::Local().StoreModel();
}

Game::OfferData* PopupWeeklySale::OfferData() const {
    return StoreModel().GetOffer(IDs::Offer::OFFER_WEEKLY);
}

std::optional<Game::OfferConfig> PopupWeeklySale::OfferConfig() const {
    return ABTestManager::Instance().SpecialOffersConfig().Value()->GetOffer(IDs::Offer::OFFER_WEEKLY);
}

void PopupWeeklySale::Init() {
    PanelController::Init();
    InitWeeklyPacks();
}

void PopupWeeklySale::InitWeeklyPacks() {
    const auto row = OfferConfig();
    if (!row) return;
    const Engine::Ref<WeeklyPackView> cards[] = {m_weeklyBronzePackView, m_weeklySilverPackView, m_weeklyGoldPackView};
    const auto& ids = row->ShopItemIds();
    // Ids are matched to cards by position: bronze, silver, gold. A fourth id is ignored, and with
    // two ids the gold card gets no pack.
    for (size_t i = 0; i < ids.size() && i < std::size(cards); ++i) {
        const ShopItemConfig* pack = DataConfigCollection::Instance().GetShopItem(ids[i]);
        if (pack == nullptr) continue;
        // The callback is bound to the popup's life because it captures this.
        cards[i]->Init(*pack, Engine::WhileAlive(this, [this] { CloseWhenUncovered(*this); }));
    }
}

void PopupWeeklySale::OnEnable() {
    StartRoutine(CountDown());
}

Engine::Task<> PopupWeeklySale::CountDown() {
    const Game::OfferData* offer = OfferData();
    float remaining = offer != nullptr ? offer->GetEndCountdown() : 0;
    // A sale without time left at the start ends the routine without closing the popup.
    if (remaining <= 0) co_return;
    while (true) {
        if (remaining <= 0) {
            CloseWhenUncovered(*this);
            co_return;
        }
        for (const auto& card : {m_weeklyGoldPackView, m_weeklySilverPackView, m_weeklyBronzePackView}) {
            card->UpdateTimer(remaining);
        }
        co_await Engine::DelayUnscaled(remaining > 3600 ? 10 : 1);
        offer = OfferData();
        remaining = offer != nullptr ? offer->GetEndCountdown() : 0;
    }
}

}  // namespace Game
