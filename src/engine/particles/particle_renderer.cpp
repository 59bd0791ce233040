/*
 * Draws the particle system in the world with a default paint, or nothing once the system is gone.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace Engine {

void ParticleRenderer::Draw(DrawList& list) {
    if (_system) _system->Draw(list, {});
}

ParticleSystem& AddWorldParticles(Node& node, ParticleSettings settings, SortKey sorting) {
    auto& system = node.Add<ParticleSystem>(std::move(settings));
    // Added second, as it needs the system.
    node.Add<ParticleRenderer>(system).SetSorting(sorting);
    return system;
}

}  // namespace Engine
