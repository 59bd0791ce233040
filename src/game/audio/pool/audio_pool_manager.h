// Lends out ready-made audio sources, from one pool for each template. A copy finds its pool again by its name.
#pragma once

#include <map>
#include <string>

#include "framework/common/singleton/mono_singleton.h"
#include "game/audio/pool/audio_pool_object_holder.h"

namespace Game {

class AudioPoolManager : public Quendel::MonoSingleton<AudioPoolManager> {
public:
    using Pools = std::map<std::string, AudioPoolObjectHolder>;

    // Both throw std::out_of_range when no pool has that name.
    Engine::Node* GetObject(const std::string& name, bool isActive);
    void ReturnObject(Engine::Node& object);
    // Does nothing when the template's name already has a pool.
    void CreatePool(const Engine::Node& objectTemplate, Engine::Node& parentTransform, int poolSize);

    Pools& AudioPoolObjectsDictionary() { return _pools; }

protected:
    void OnCreate() override;

private:
    AudioPoolObjectHolder& PoolNamed(const std::string& name);

    Pools _pools;
};

}  // namespace Game
