/*
 * Derives price, amount and ad offer from the player's active segment, with 1 standing in for each
 * figure when there is none. BeforeShowing settles the amount that derived panels grant once
 * TryCharge succeeds.
 */
#include "game/hud/purchase/consumable_panel.h"

#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "game/data/data_manager.h"
#include "game/data/user_segment.h"
#include "game/level/constant.h"

namespace Game {

// A base price of 100 becomes 200 at a rate of 2, and stays 100 without a segment.
int ConsumablePanel::GetPrice() const {
    const auto segment = UserSegment::ActiveConfig();
    return BasePrice() * (segment ? segment->booster_price_rate : 1);
}

void ConsumablePanel::BeforeShowing() {
    BuyWithCoinPanel::BeforeShowing();
    const auto segment = UserSegment::ActiveConfig();
    _buyAmountMultiplier = segment ? segment->booster_purchase_amount : 1;
    _amountText->SetText(Engine::Format("x{0}", _buyAmountMultiplier));
    _watchAdText->SetText(_buyAmountMultiplier > 1 ? "X1" : "FREE");
    const int adLevel = segment ? segment->reward_booster_lv : 1;
    // The level bound is inclusive: a reward_booster_lv of 5 hides the ad button at level 4 and
    // shows it at 5.
    _watchAdsButton->GetNode().SetActive(DataManager::Local().RealCurrentLevel() >= adLevel);
}

bool ConsumablePanel::TryCharge() {
    LocalDataManager& local = DataManager::Local();
    if (!ClaimForCoins()) return false;
    local.DeductCurrentCoins(_buyPrice, Constant::GROUP_PLACEMENT_IN_GAME, Constant::PLACEMENT_BUY_BOOSTER);
    return true;
}

}  // namespace Game
