// The game's pool of nodes, by prefab key. A node is recognised by its name when it comes back, so never rename one.
#pragma once

#include <map>
#include <string>

#include "engine/task/task.h"
#include "framework/common/singleton/persistent_mono_singleton.h"
#include "game/common/pool/pool_object_holder.h"

namespace Game {

class PoolManager final : public Quendel::PersistentMonoSingleton<PoolManager> {
public:
    // Forgets every pool; their parked copies are never handed out again. Done at once.
    Engine::Task<> InitializeAsync();

    // The longest-parked copy of the prefab registered under `prefabId`, still a child of the manager. The first
    // request for a key fixes how many copies each refill makes, and fails if the key is unknown or the token is
    // cancelled.
    Engine::Task<Engine::Ref<Engine::Node>> Get(std::string prefabId, Engine::CancelToken cancellationToken = {},
                                                bool isActive = true, int initialPoolSize = 1);
    // The same, for a caller that is not a flow.
    Engine::Node& Take(const std::string& prefabId, bool isActive = true, int initialPoolSize = 1);

    // Parks the node. One that is parked already is left alone, and one of no pool is only switched off.
    void Return(Engine::Node& node);

private:
    std::map<std::string, PoolObjectHolder, std::less<>> _poolObjectHoldersDictionary;
};

}  // namespace Game
