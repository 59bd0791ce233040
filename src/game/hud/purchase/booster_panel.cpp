#include "game/hud/purchase/booster_panel.h"

#include "engine/core/enum_names.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"
#include "game/hud/level_reports.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"
#include "game/monetization/ads_manager.h"

namespace Game {

int BoosterPanel::BasePrice() const {
    return ABTestManager::Instance().CoinInOutConfig().Value()->GetBoosterPrice(_boosterType);
}

void BoosterPanel::OnBuyWithCoinButtonClicked() {
    if (!TryCharge()) return;
    DataManager::Local().AddBooster(_boosterType, _buyAmountMultiplier, Constant::PLACEMENT_BUY_BOOSTER);
    DataManager::Local().DeductBoosters(_boosterType, 1, "game");
    TriggerAndClose();
}

void BoosterPanel::OnWatchAdButtonClicked() {
    const std::string placement = Engine::EnumName(_boosterType);
    const auto onEarned = [this, placement] {
        LevelReports::SendAdReward(placement);
        TriggerAndClose();
    };
    AdsManager::Instance().ShowRewardVideo(Engine::WhileAlive(this, onEarned), placement);
}

void BoosterPanel::TriggerAndClose() {
    GameDirector::EventDispatcher()->BoosterTriggered.Raise(_boosterType);
    Back();
}

}  // namespace Game
