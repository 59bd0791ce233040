/*
 * Applies the saved vibration setting, has the banner checked and gives up its own node before it
 * starts the level as its last step.
 */
#include "game/shell/boot/game_initializer.h"

#include "engine/core/device.h"
#include "engine/scene/node.h"
#include "game/data/data_manager.h"
#include "game/level/game_director.h"

namespace Game {

void GameInitializer::OnStart() {
    Engine::Device::SetHapticsEnabled(DataManager::Local().SettingsModel().Data().isVibrationEnabled);
    GameDirector::CheckInitBanner();
    GetNode().Destroy();
    GameDirector::Instance()->StartLevel();
}

}  // namespace Game
