// The parked copies of one prefab, first in first out.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_set>

#include "engine/scene/prefab.h"

namespace Game {

class PoolObjectHolder {
public:
    // Makes the first `poolSize` copies. A size below 1 throws std::invalid_argument.
    PoolObjectHolder(Engine::Prefab objectPrefab, Engine::Node& parent, int poolSize);

    Engine::Node& Get(bool isActive);
    // Switches the node off and parks it under the parent, unless it is parked already.
    void Return(Engine::Node& node);
    // Parks `poolSize` new copies. They are made switched off, so they are first enabled when they are handed out.
    void CreatePool();

private:
    struct Parked {
        Engine::Ref<Engine::Node> node;
        int32_t id;
    };

    int _poolSize;
    Engine::Prefab _objectPrefab;
    Engine::Ref<Engine::Node> _parentTransform;
    std::deque<Parked> _pooledObjectsQueue;
    std::unordered_set<int32_t> _parkedIds;
};

}  // namespace Game
