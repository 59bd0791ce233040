// The base of the popups that sell something for coins or for a rewarded ad. It shows the price and the board's coin
// counter, and orders the two buttons, which share a row, by the player's segment.
#pragma once

#include "engine/ui/label.h"
#include "game/kit/animated_panel_controller.h"
#include "game/monetization/claim.h"

namespace Game {

class BuyWithCoinPanel : public AnimatedPanelController {
protected:
    void Init() override;
    void BeforeShowing() override;
    void BeforeHiding() override;

    // Read before every show.
    virtual int BuyPriceConfig() const { return 100; }
    virtual void OnBuyWithCoinButtonClicked() {}
    virtual void OnWatchAdButtonClicked() {}

    // Claims the offer for coins when the player has the price. While the ad asked for may still bring it, or once it
    // is taken, it does not look at the coins: a coin tap in the frame before the ad covers the popup would otherwise
    // open the shop under the ad, which the ad's own close would then take for the popup.
    bool ClaimForCoins();

    // For layouts: adds a row with a "CoinButton" and an "AdButton", and fills the three fields below.
    Engine::Node& BuildPurchaseButtons(Engine::Node& parent);

    Engine::Ref<Engine::Button> _buyWithCoinButton;
    Engine::Ref<Engine::Button> _watchAdsButton;
    Engine::Ref<Engine::Label> _priceText;
    int _buyPrice = 0;
    // One sale for each showing: the coins or the ad, whichever comes first, also when the ad answers after the
    // popup has gone. Once the ad is asked for, the coins wait for its answer.
    Claim _claim;

private:
    void OrderButtons();
};

}  // namespace Game
