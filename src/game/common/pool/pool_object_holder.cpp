#include "game/common/pool/pool_object_holder.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "game/common/pool/prebuild_pool_object.h"

namespace Game {

PoolObjectHolder::PoolObjectHolder(Engine::Prefab objectPrefab, Engine::Node& parent, int poolSize)
    : _poolSize(poolSize), _objectPrefab(std::move(objectPrefab)), _parentTransform(parent) {
    if (poolSize < 1) throw std::invalid_argument("The pool of " + _objectPrefab.Key() + " needs a size of at least 1");
    CreatePool();
}

Engine::Node& PoolObjectHolder::Get(bool isActive) {
    while (true) {
        if (_pooledObjectsQueue.empty()) CreatePool();
        const auto [node, id] = _pooledObjectsQueue.front();
        _pooledObjectsQueue.pop_front();
        _parkedIds.erase(id);
        if (node) {
            node->SetName(_objectPrefab.Key());
            node->SetActive(isActive);
            return *node;
        }
        Engine::Log::Error("Null object in pool " + _objectPrefab.Key());
    }
}

void PoolObjectHolder::Return(Engine::Node& node) {
    // It counts as parked before its disable hooks run, since they may return it again.
    if (!_parkedIds.insert(node.InstanceId()).second) return;
    // Off first: moving it out from under an inactive parent would otherwise enable it.
    node.SetActive(false);
    node.SetParent(&*_parentTransform);
    _pooledObjectsQueue.push_back({node, node.InstanceId()});
}

void PoolObjectHolder::CreatePool() {
    for (int i = 0; i < _poolSize; ++i) {
        Engine::Node& copy = _objectPrefab.Instantiate(&*_parentTransform, Engine::Activation::Inactive);
        Return(copy);
        if (auto* prebuilt = copy.Get<IPrebuildPoolObject>()) prebuilt->Prebuild();
    }
}

}  // namespace Game
