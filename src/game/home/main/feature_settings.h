// The remote switches and levels of the home screen's live-ops features.
#pragma once

#include "game/config/remote/live_ops_operation_config.h"

namespace Game::FeatureSettings {

const LiveOpsOperationConfigCollection& Operations();
int CurrentLevel();

}  // namespace Game::FeatureSettings
