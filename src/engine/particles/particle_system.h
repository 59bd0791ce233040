// Emits and moves particles. A ParticleRenderer (in the world) or a ParticleGraphic (on a canvas) on the same node
// shows them; AddWorldParticles and AddCanvasParticles make both at once.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;
struct Paint;

struct Particle {
    // In the system's node, or in the world when the settings say so.
    Vec3 position{};
    Vec3 velocity{};
    Sprite sprite;
    Color startColor;
    float size = 1;
    float angle = 0;
    float spin = 0;
    float flutter = 0;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}

    ParticleSettings settings;
    bool emissionEnabled = true;

    // These three also reach the systems below this node. Play starts a new run; Stop lets live particles finish.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);

    // Emitting, or with particles still alive.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    std::span<Particle> Particles() { return _particles; }
    std::span<const Particle> Particles() const { return _particles; }
    // Puts these in place of the live particles, as many as the system may hold. They go on from the age they have.
    void SetParticles(std::span<const Particle> particles);

    // The list's transform must be this node's.
    void Draw(DrawList& list, const Paint& paint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void BeginRun();
    void RunEmission(float seconds);
    // What turns the node's units into those the particles live in.
    float UnitLength() const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _burstDue = false;
    float _runTime = 0;
    float _owed = 0;
    // The seconds that have passed since the particles last moved.
    float _unposed = 0;
    int64_t _pose = -1;
};

}  // namespace Engine
