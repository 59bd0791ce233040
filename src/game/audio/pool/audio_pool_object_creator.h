// Sits under the pool manager and asks it for one pool, whose copies start out under this node.
#pragma once

#include "game/audio/pool/audio_pool_manager.h"

namespace Game {

class AudioPoolObjectCreator : public Engine::Component {
public:
    AudioPoolObjectCreator(const Engine::Node& objectTemplate, int size) : objectTemplate(objectTemplate), size(size) {}

    virtual void Init(AudioPoolManager& poolManager) { poolManager.CreatePool(*objectTemplate, GetNode(), size); }

    Engine::Ref<const Engine::Node> objectTemplate;
    // Copies made at a time.
    int size;
};

}  // namespace Game
