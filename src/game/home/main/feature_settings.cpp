/*
 * Gives the home features one place to read the live-ops configuration and the player's current
 * level.
 */
#include "game/home/main/feature_settings.h"

#include "game/config/ab_test_manager.h"
#include "game/data/data_manager.h"

namespace Game::FeatureSettings {

const LiveOpsOperationConfigCollection& Operations() {
    return *ABTestManager::Instance().LiveOpsOperation().Value();
}

int CurrentLevel() {
    return DataManager::Local().RealCurrentLevel();
}

}  // namespace Game::FeatureSettings
