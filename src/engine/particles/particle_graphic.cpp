/*
 * Draws the particle system with the paint that the canvas hands to Emit, or nothing once the
 * system is gone.
 */
#include "engine/particles/particle_graphic.h"

#include "engine/scene/node.h"

namespace Engine {

void ParticleGraphic::Emit(DrawList& list, const Paint& paint) {
    if (_system) _system->Draw(list, paint);
}

ParticleSystem& AddCanvasParticles(Node& node, ParticleSettings settings) {
    auto& system = node.Add<ParticleSystem>(std::move(settings));
    // Added second, as it needs the system.
    node.Add<ParticleGraphic>(system);
    return system;
}

}  // namespace Engine
