/*
 * Takes a lock when shown and releases it on both ways out, each of which tells the director what
 * comes next before the panel closes.
 */
#include "game/hud/lives/out_of_live_panel.h"

#include "game/level/constant.h"
#include "game/level/game_director.h"

namespace Game {

void OutOfLivePanel::BeforeShowing() {
    BuyLivePanel::BeforeShowing();
    Lock(true);
}

std::string_view OutOfLivePanel::GroupPlacement() const {
    return Constant::GROUP_PLACEMENT_IN_GAME;
}

// Replaces the base form without calling it, since that one closes with no replay.
void OutOfLivePanel::RefillLives() {
    Lock(false);
    AddMissingLives(GroupPlacement());
    GameDirector::EventDispatcher()->GameActionProceeded.Raise(GameActionType::LevelReplayed);
    Back();
}

void OutOfLivePanel::BtnBack_Pressed() {
    Lock(false);
    GameDirector::EventDispatcher()->GameActionProceeded.Raise(GameActionType::ReturnHome);
    Back();
}

}  // namespace Game
