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
