// One pooled star on its way to the counter.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class StarAttraction final : public Engine::Component {
public:
    static StarAttraction& Build(Engine::Node& root);

    // Pops up, waits, flies to its parent's origin and returns to the pool.
    Engine::Task<> Play(float delay);
    void BackToPool();

private:
    Engine::Ref<Engine::ParticleSystem> _vfx;
};

}  // namespace Game
