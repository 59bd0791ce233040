/*
 * Offers the extra box for coins or for an ad, and both roads end by closing the panel and raising
 * AddMoreBox. With coins, ClaimForCoins must agree before anything is deducted; with an ad, the
 * same ending waits in a callback and no coins move.
 */
#include "game/hud/purchase/add_box_panel.h"

#include "game/board/board_ads.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/kit/toast_manager.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {

int AddBoxPanel::BuyPriceConfig() const {
    return ABTestManager::Instance().CoinInOutConfig().Value()->revivePrice;
}

void AddBoxPanel::OnBuyWithCoinButtonClicked() {
    LocalDataManager& local = DataManager::Local();
    if (!ClaimForCoins()) return;
    local.DeductCurrentCoins(_buyPrice, Constant::GROUP_PLACEMENT_IN_GAME, Constant::PLACEMENT_ADD_BOX);
    CloseAndAddBox();
}

void AddBoxPanel::OnWatchAdButtonClicked() {
    // On the tutorial level the player gets a toast instead of an ad, and the panel stays open.
    if (DataManager::Local().RealCurrentLevel() == Constant::TUTORIAL_LEVEL) {
        return ToastManager::Show("No Ads available!");
    }
    // The box is the level's once the ad is watched, whether or not this panel is still there to close.
    const Engine::Ref<AddBoxPanel> self(this);
    const AdAnswer ad = _claim.ForAd([self] {
        if (self) self->Back();
        GameDirector::EventDispatcher()->AddMoreBox.Raise();
    });
    // Both callbacks come from the claim, one for an earned reward and one for the ad's end.
    BoardAds::Show(Constant::RW_PLACEMENT_ADD_MORE_BOX, ad.earned, ad.ended);
}

void AddBoxPanel::CloseAndAddBox() {
    Back();
    GameDirector::EventDispatcher()->AddMoreBox.Raise();
}

}  // namespace Game
