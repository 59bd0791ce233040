/*
 * Sells a booster and sets one off at once through BoosterTriggered. The coin road passes through
 * the stock, while the ad road raises the event without touching it. Both first ask whether the
 * booster can be used now.
 */
#include "game/hud/purchase/booster_panel.h"

#include "engine/core/enum_names.h"
#include "game/board/board_ads.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/hud/boosters/booster_facts.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {

int BoosterPanel::BasePrice() const {
    return ABTestManager::Instance().CoinInOutConfig().Value()->GetBoosterPrice(_boosterType);
}

bool BoosterPanel::CheckCanUseBooster() const {
    return _boosterType != IDs::Booster::b_ShoppingCart || BoosterFacts::CheckCanUseShoppingCart();
}

void BoosterPanel::OnBuyWithCoinButtonClicked() {
    // The check stands before TryCharge because that call deducts coins; the other way round, a
    // refused booster would still be paid for.
    if (!CheckCanUseBooster() || !TryCharge()) return;
    DataManager::Local().AddBooster(_boosterType, _buyAmountMultiplier, Constant::PLACEMENT_BUY_BOOSTER);
    // Takes back the one being used: a multiplier of 3 adds 3 and leaves 2 in stock.
    DataManager::Local().DeductBoosters(_boosterType, 1, "game");
    TriggerAndClose();
}

void BoosterPanel::OnWatchAdButtonClicked() {
    if (!CheckCanUseBooster()) return;
    // The booster is the level's once the ad is watched, whether or not this panel is still there to close.
    const Engine::Ref<BoosterPanel> self(this);
    // The type is copied because the panel, and _boosterType with it, may be gone when the ad pays
    // out.
    const AdAnswer ad = _claim.ForAd([self, type = _boosterType] {
        GameDirector::EventDispatcher()->BoosterTriggered.Raise(type);
        if (self) self->Back();
    });
    BoardAds::Show(Engine::EnumName(_boosterType), ad.earned, ad.ended);
}

void BoosterPanel::TriggerAndClose() {
    GameDirector::EventDispatcher()->BoosterTriggered.Raise(_boosterType);
    Back();
}

}  // namespace Game
