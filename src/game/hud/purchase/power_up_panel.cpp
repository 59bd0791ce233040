#include "game/hud/purchase/power_up_panel.h"

#include "engine/core/enum_names.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/level/constant.h"
#include "game/monetization/ads_manager.h"

namespace Game {

int PowerUpPanel::BasePrice() const {
    return ABTestManager::Instance().CoinInOutConfig().Value()->GetPowerUpPrice(_type);
}

void PowerUpPanel::OnBuyWithCoinButtonClicked() {
    if (TryCharge()) GrantAndClose(_buyAmountMultiplier);
}

void PowerUpPanel::OnWatchAdButtonClicked() {
    // The power-up is the player's once the ad is watched, whether or not this panel is still there to close.
    const Engine::Ref<PowerUpPanel> self(this);
    const AdAnswer ad = _claim.ForAd([self, type = _type] {
        DataManager::Local().AddPowerUp(type, 1, Constant::PLACEMENT_BUY_POWERUP);
        if (self) self->Back();
    });
    AdsManager::Instance().ShowRewardVideo(ad.earned, Engine::EnumName(_type), ad.ended);
}

void PowerUpPanel::GrantAndClose(int amount) {
    DataManager::Local().AddPowerUp(_type, amount, Constant::PLACEMENT_BUY_POWERUP);
    Back();
}

}  // namespace Game
