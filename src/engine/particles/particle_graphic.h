// Shows its node's particle system on a canvas, in tree order and under the canvas's fades and clips.
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/graphic.h"

namespace Engine {

class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(ParticleSystem& system) : _system(system) {}

    void Emit(DrawList& list, const Paint& paint) override;

private:
    Ref<ParticleSystem> _system;
};

ParticleSystem& AddCanvasParticles(Node& node, ParticleSettings settings);

}  // namespace Engine
