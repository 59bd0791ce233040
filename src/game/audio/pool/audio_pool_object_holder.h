// The idle copies of one audio-source template. It grows by a whole batch whenever it runs dry.
#pragma once

#include <deque>

#include "engine/scene/node.h"

namespace Game {

class AudioPoolObjectHolder {
public:
    AudioPoolObjectHolder(const Engine::Node& objectTemplate, Engine::Node& parentTransform, int poolSize);

    // Null after CleanPool.
    Engine::Node* GetObject(bool isActive);
    // The copy gets the template's volume, pitch and output back, and stays under whatever it was last put under.
    void ReturnObject(Engine::Node& object);
    // Makes one more batch of copies.
    void CreatePool();
    void CleanPool();

private:
    Engine::Ref<const Engine::Node> _objectTemplate;
    Engine::Ref<Engine::Node> _parentTransform;
    int _poolSize;
    std::deque<Engine::Ref<Engine::Node>> _poolObjects;
    bool _cleaned = false;
};

}  // namespace Game
