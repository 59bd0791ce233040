// Sells one more place in the box row, for the price of a revive or for an ad.
#pragma once

#include "game/kit/buy_with_coin_panel.h"

namespace Game {

class AddBoxPanel final : public BuyWithCoinPanel {
public:
    static AddBoxPanel& Build(Engine::Node& root);

private:
    int BuyPriceConfig() const override;
    void OnBuyWithCoinButtonClicked() override;
    void OnWatchAdButtonClicked() override;
    void CloseAndAddBox();
};

}  // namespace Game
