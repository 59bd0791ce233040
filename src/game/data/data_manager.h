// The way in to the game's data: what is saved, how levels are configured, and what lasts only for this run.
#pragma once

#include "game/data/local_data_manager.h"
#include "game/data/transitioned_data.h"

namespace Engine {
class Node;
}

namespace Game {

class ConfigDataManager;

namespace DataManager {

// Throws while there is none; LocalDataManager::Instance() tells.
LocalDataManager& Local();
// Made on first use.
ConfigDataManager& Config();
TransitionedData& Transitioned();

// Builds the data objects of the start scene under `parent`, which must outlive scene changes, and starts asking the
// web for the time and the country. The records load later, when start-up calls Local().Init().
void BuildObjects(Engine::Node& parent);

}  // namespace DataManager
}  // namespace Game
