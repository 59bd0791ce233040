// What the booster and power-up popups share: their look, and a price, an amount and an ad offer that follow the
// player's segment.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "game/kit/buy_with_coin_panel.h"

namespace Game {

class ConsumablePanel : public BuyWithCoinPanel {
public:
    int GetPrice() const;

protected:
    void BeforeShowing() override;
    int BuyPriceConfig() const override { return GetPrice(); }
    // Before the segment's rate.
    virtual int BasePrice() const = 0;

    void BuildOffer(std::string_view title, Engine::Sprite icon, std::string_view description);
    // False when the player is short of coins, who is then shown the shop, or when the ad asked for has brought it or
    // may still bring it.
    bool TryCharge();

    // How many one purchase with coins brings. An ad always brings one.
    int _buyAmountMultiplier = 1;

private:
    Engine::Ref<Engine::Label> _amountText;
    Engine::Ref<Engine::Label> _watchAdText;
};

}  // namespace Game
