// Shows its node's particle system among the world's sprites.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/drawable.h"

namespace Engine {

class ParticleRenderer : public Drawable {
public:
    explicit ParticleRenderer(ParticleSystem& system) : _system(system) {}

    void Draw(DrawList& list) override;

private:
    Ref<ParticleSystem> _system;
};

ParticleSystem& AddWorldParticles(Node& node, ParticleSettings settings, SortKey sorting = {});

}  // namespace Engine
