#include "game/hud/lives/out_of_live_panel.h"

#include "game/kit/toast_manager.h"
#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {

void OutOfLivePanel::BeforeShowing() {
    BuyLivePanel::BeforeShowing();
    Lock(true);
}

void OutOfLivePanel::OnBuyWithCoinButtonClicked() {
    BuyWithCoins(Constant::GROUP_PLACEMENT_IN_GAME);
}

void OutOfLivePanel::RefillLives() {
    Lock(false);
    ToastManager::Show("Lives refilled!");
    AddMissingLives(Constant::GROUP_PLACEMENT_IN_GAME);
    GameDirector::EventDispatcher()->GameActionProceeded.Raise(GameActionType::LevelReplayed);
    Back();
}

void OutOfLivePanel::BtnBack_Pressed() {
    Lock(false);
    GameDirector::EventDispatcher()->GameActionProceeded.Raise(GameActionType::ReturnHome);
    Back();
}

}  // namespace Game
