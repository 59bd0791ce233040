/*
 * Forwards to the owner of each kind of data: Local and Config go through their classes' own
 * instances, while the TransitionedData is held here by Engine::Immortal. BuildObjects adds the
 * component that Local needs.
 */
#include "game/data/data_manager.h"

#include "engine/core/immortal.h"
#include "engine/scene/node.h"
#include "framework/data/web/web_request_helper.h"
#include "game/data/time/time_manager.h"
#include "game/level/config/config_data_manager.h"

namespace Game::DataManager {

LocalDataManager& Local() {
    return *LocalDataManager::Instance();
}

ConfigDataManager& Config() {
    return ConfigDataManager::Instance();
}

TransitionedData& Transitioned() {
    return Engine::Immortal<TransitionedData>();
}

void BuildObjects(Engine::Node& parent) {
    parent.AddChild("LocalDataManager").Add<LocalDataManager>();
    parent.AddChild("TimeManager").Add<TimeManager>();
    Quendel::WebRequestHelper::Initialize();
}

}  // namespace Game::DataManager
