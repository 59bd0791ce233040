/*
 * Sells a refill of lives, for coins or for an ad, and keeps the count and the countdown current
 * while the panel is shown. As long as the panel exists, both ways end in the virtual RefillLives,
 * so a derived panel can change what follows the grant. AddMissingLives makes the grant itself and
 * needs no panel. BeforeShowing subscribes to currency changes, AfterHiding unsubscribes, and
 * SyncLiveAmount redraws from the stored lives in between.
 */
#include "game/hud/lives/buy_live_panel.h"

#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "game/config/ab_test_manager.h"
#include "game/config/constants.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/hud/widgets/time_remain_element.h"
#include "game/kit/toast_manager.h"
#include "game/level/constant.h"
#include "game/monetization/ads_manager.h"

namespace Game {

void BuyLivePanel::Init() {
    BuyWithCoinPanel::Init();
}

int BuyLivePanel::BuyPriceConfig() const {
    return ABTestManager::Instance().CoinInOutConfig().Value()->refillLivePrice;
}

void BuyLivePanel::BeforeShowing() {
    BuyWithCoinPanel::BeforeShowing();
    SyncLiveAmount();
    Quendel::EventDispatcher::AddListener(this, &BuyLivePanel::OnCurrencyChanged);
}

void BuyLivePanel::AfterHiding() {
    BuyWithCoinPanel::AfterHiding();
    // SyncLiveAmount starts the countdown only below the maximum, so with full lives there is none
    // to dispose of.
    if (_timeRemainElement->HasInitialized()) _timeRemainElement->Dispose();
    Quendel::EventDispatcher::RemoveListener(this, &BuyLivePanel::OnCurrencyChanged);
}

void BuyLivePanel::OnCurrencyChanged(const CurrencyChangedEvent& event) {
    if (event.currency == IDs::Currency::c_Live) SyncLiveAmount();
}

void BuyLivePanel::SyncLiveAmount() {
    // The countdown is dropped first on each pass: a change from 4 to 5 lives stops it before FULL
    // is written, and a change from 2 to 3 starts it afresh.
    if (_timeRemainElement->HasInitialized()) _timeRemainElement->Dispose();
    const LocalDataManager& local = DataManager::Local();
    const int lives = local.CurrentLives();
    _timeCaption->GetNode().SetActive(lives < Constants::MAX_LIVE);
    if (lives >= Constants::MAX_LIVE) {
        _timeText->SetText("FULL");
    } else {
        _timeRemainElement->Initialize();
        _timeRemainElement->FollowTimeRemain([] { return DataManager::Local().CurrentRegenLiveTime(); },
                                             TimeFormatType::Mmss);
    }
    _liveAmountText->SetText(Engine::ToText(lives));
}

bool BuyLivePanel::RefuseWhenFull() {
    if (!DataManager::Local().HasFullLives()) return false;
    ToastManager::Show("Already full lives!");
    return true;
}

// The waiting ad is tested first, so a tap during the wait returns without the toast about full
// lives.
void BuyLivePanel::BuyWithCoins(std::string_view groupPlacement) {
    // The ad asked for brings the lives: coins tapped before it covers the panel are not taken.
    if (_claim.AwaitsAd() || RefuseWhenFull()) return;
    LocalDataManager& local = DataManager::Local();
    if (!local.IsEnoughCoins(_buyPrice)) return;
    local.DeductCurrentCoins(_buyPrice, groupPlacement, Constant::PLACEMENT_BUY_LIVE);
    RefillLives();
}

std::string_view BuyLivePanel::GroupPlacement() const {
    return "_home";
}

void BuyLivePanel::OnBuyWithCoinButtonClicked() {
    BuyWithCoins(GroupPlacement());
}

void BuyLivePanel::OnWatchAdButtonClicked() {
    if (RefuseWhenFull()) return;
    // The lives are the player's once the ad is watched, whether or not this panel is still there to close.
    const Engine::Ref<BuyLivePanel> self(this);
    // The placement is copied into a string because the callback may run after the panel is gone,
    // when GroupPlacement can no longer be called.
    const AdAnswer ad = _claim.ForAd([self, placement = std::string(GroupPlacement())] {
        if (self) return self->RefillLives();
        AddMissingLives(placement);
    });
    AdsManager::Instance().ShowRewardVideo(ad.earned, "Buy lives", ad.ended);
}

void BuyLivePanel::AddMissingLives(std::string_view groupPlacement) {
    ToastManager::Show("Lives refilled!");
    LocalDataManager& local = DataManager::Local();
    // The gap is measured at the moment of the grant: 2 lives get 3, but if one came back during
    // the ad, 3 lives get 2.
    local.AddLives(Constants::MAX_LIVE - local.CurrentLives(), groupPlacement, Constant::PLACEMENT_BUY_LIVE);
}

void BuyLivePanel::RefillLives() {
    // The home screen's lives counter flies a life in by itself, as it does for every gain of lives.
    AddMissingLives(GroupPlacement());
    Back();
}

}  // namespace Game
