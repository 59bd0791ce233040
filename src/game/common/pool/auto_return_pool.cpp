#include "game/common/pool/auto_return_pool.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

namespace Game {

float AutoReturnPool::ReturnDelayTime() const {
    if (!isReturnByParticleTime) return returnDelayTime;

    float delay = 0;
    for (const Engine::ParticleSystem* system : GetNode().GetAllInChildren<Engine::ParticleSystem>()) {
        // A system counts only when its lifetime at normal speed exceeds the delay so far.
        const float lifetime = system->settings.lifetime.max;
        if (delay < lifetime) delay = lifetime * (1 / system->settings.simulationSpeed);
    }
    return delay;
}

}  // namespace Game
