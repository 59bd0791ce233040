/*
 * Routes each borrow and return to the pool kept under the node's name. OnCreate has the creators
 * below this node build their pools, which must happen before anything is borrowed. A borrowed
 * copy must not be renamed, or its return throws or lands in another pool.
 */
#include "game/audio/pool/audio_pool_manager.h"

#include <stdexcept>

#include "game/audio/pool/audio_pool_object_creator.h"

namespace Game {

Engine::Node* AudioPoolManager::GetObject(const std::string& name, bool isActive) {
    return PoolNamed(name).GetObject(isActive);
}

void AudioPoolManager::ReturnObject(Engine::Node& object) {
    PoolNamed(object.Name()).ReturnObject(object);
}

void AudioPoolManager::CreatePool(const Engine::Node& objectTemplate, Engine::Node& parentTransform, int poolSize) {
    // For a name already in use, try_emplace constructs no holder, so no surplus copies are made.
    _pools.try_emplace(objectTemplate.Name(), objectTemplate, parentTransform, poolSize);
}

void AudioPoolManager::OnCreate() {
    MonoSingleton::OnCreate();
    for (auto* creator : GetNode().GetAllInChildren<AudioPoolObjectCreator>()) {
        creator->Init(*this);
    }
}

AudioPoolObjectHolder& AudioPoolManager::PoolNamed(const std::string& name) {
    const auto found = _pools.find(name);
    if (found == _pools.end()) throw std::out_of_range("There is no pool of audio sources named '" + name + "'.");
    return found->second;
}

}  // namespace Game
