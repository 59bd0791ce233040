/*
 * Runs a popup with one offer and two ways to pay. Each show renews the claim, reads the price and
 * arranges the buttons; the clicks go to virtual handlers, which do nothing until a subclass
 * overrides them. The button and price fields must be filled before Init and the first show.
 */
#include "game/kit/buy_with_coin_panel.h"

#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/kit/arrange.h"
#include "game/kit/buttons.h"
#include "game/level/game_director.h"

namespace Game {

using namespace Engine;

namespace {

void ToggleCoinView(bool shown) {
    if (const auto director = GameDirector::Instance()) director->ToggleCoinView(shown);
}

}  // namespace

Node& BuyWithCoinPanel::BuildPurchaseButtons(Node& parent) {
    Node& row = Kit::Row(parent, "PurchaseButtons");
    _watchAdsButton = Kit::AdButton(row);
    const auto coinButton = Kit::PriceButton(row);
    _buyWithCoinButton = coinButton;
    _priceText = coinButton.price;
    return row;
}

void BuyWithCoinPanel::Init() {
    _watchAdsButton->onClick.Add(this, &BuyWithCoinPanel::OnWatchAdButtonClicked);
    _buyWithCoinButton->onClick.Add(this, &BuyWithCoinPanel::OnBuyWithCoinButtonClicked);
}

void BuyWithCoinPanel::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    _claim.Renew();
    // Kept for the whole showing, so that the coin check uses the price on the label.
    _buyPrice = BuyPriceConfig();
    _priceText->SetText(std::to_string(_buyPrice));
    ToggleCoinView(true);
    OrderButtons();
}

void BuyWithCoinPanel::BeforeHiding() {
    AnimatedPanelController::BeforeHiding();
    ToggleCoinView(false);
}

bool BuyWithCoinPanel::ClaimForCoins() {
    if (_claim.AwaitsAd() || _claim.IsClaimed()) return false;
    // The coins are checked first, so a player who is short leaves the claim open for the ad.
    // Nothing is deducted here.
    return DataManager::Local().IsEnoughCoins(_buyPrice) && _claim.TryClaim();
}

void BuyWithCoinPanel::OrderButtons() {
    const LocalDataManager& data = DataManager::Local();
    if (!data.IsUserSegmented()) return;
    if (const auto segment = data.CurrentUserSegmentConfig()) {
        const auto last = segment->is_reward_coin_button_on_right_side ? _buyWithCoinButton : _watchAdsButton;
        // The last child of a row stands on the right.
        last->GetNode().SetAsLastSibling();
    }
}

}  // namespace Game
