/*
 * Keeps one holder per prefab key and passes requests and returned nodes to it. Get adds a
 * cancellation check and then relies on Take, which makes the holder on first use. Return finds
 * the holder again by the node's name, which the holder sets to the key on handing out.
 */
#include "game/common/pool/pool_manager.h"

#include <stdexcept>

namespace Game {

Engine::Task<> PoolManager::InitializeAsync() {
    _poolObjectHoldersDictionary.clear();
    return {};
}

Engine::Task<Engine::Ref<Engine::Node>> PoolManager::Get(std::string prefabId, Engine::CancelToken cancellationToken,
                                                         bool isActive, int initialPoolSize) {
    // Only a key without a pool is refused; an existing pool still serves a cancelled token.
    if (cancellationToken.IsCancelled() && !_poolObjectHoldersDictionary.contains(prefabId)) {
        throw Engine::FlowCancelled();
    }
    co_return Engine::Ref(Take(prefabId, isActive, initialPoolSize));
}

Engine::Node& PoolManager::Take(const std::string& prefabId, bool isActive, int initialPoolSize) {
    auto holder = _poolObjectHoldersDictionary.find(prefabId);
    if (holder == _poolObjectHoldersDictionary.end()) {
        const Engine::Prefab prefab = Engine::Prefab::Find(prefabId);
        if (!prefab) throw std::invalid_argument("There is no prefab with the key " + prefabId);
        // Reached only with a prefab that was found, so an unknown key leaves no entry.
        holder = _poolObjectHoldersDictionary.try_emplace(prefabId, prefab, GetNode(), initialPoolSize).first;
    }
    return holder->second.Get(isActive);
}

void PoolManager::Return(Engine::Node& node) {
    const auto holder = _poolObjectHoldersDictionary.find(node.Name());
    holder != _poolObjectHoldersDictionary.end() ? holder->second.Return(node) : node.SetActive(false);
}

}  // namespace Game
