/*
 * Moves and draws a node's particles. Play only marks a run as begun; the next OnUpdate that goes
 * through ages and moves the living particles, removes the expired ones and then emits new ones
 * through RunEmission. With `worldSpace` set, particles are kept in world coordinates and
 * otherwise in the node's own, and Emit, UnitLength and Draw must agree on which. Play, Stop and
 * Clear also reach the systems of the node's children.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

// Effects leave the game's own generator alone.
RandomGenerator& Chance() {
    return Random::Unseeded();
}

float Pick(Spread spread) {
    return Chance().Range(spread.min, spread.max);
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

float Factor(const Curve& curve, float life) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(life);
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
        system->BeginRun();
    }
}

// Ends emission only; particles already alive run out their lifetimes.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
        system->_emitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the maximum are dropped, not put off until there is room.
    for (; count > 0 && std::ssize(_particles) < settings.maxParticles; --count) {
        Vec2 place = Chance().InsideUnitCircle() * settings.radius;
        place.x += Pick({-0.5f, 0.5f}) * settings.area.x;
        place.y += Pick({-0.5f, 0.5f}) * settings.area.y;

        Particle& particle = _particles.emplace_back();
        // A world position is fixed at birth, so a later move of the node leaves the particle
        // behind.
        particle.position = settings.worldSpace ? GetNode().TransformPoint({place, 0}) : Vec3(place, 0);
        particle.velocity = Vec3(Heading(Pick(settings.direction)), 0);
        particle.velocity *= Pick(settings.speed) * UnitLength();
        // With no sprites to choose from, the particle still lives and counts towards the maximum,
        // but Draw skips it.
        if (!settings.sprites.empty()) particle.sprite = settings.sprites[Chance().Index(settings.sprites.size())];
        particle.startColor = settings.color.Pick(Chance().Value());
        particle.size = Pick(settings.size) * UnitLength();
        particle.angle = Pick(settings.angle);
        particle.spin = Pick(settings.spin);
        particle.flutter = Pick(settings.flutter);
        // The floor keeps the lifetime above zero, since Draw divides by it.
        particle.lifetime = std::max(Pick(settings.lifetime), 1e-3f);
    }
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // A negative maximum would become a huge size_t, so it is raised to 0 first.
    const size_t room = size_t(std::max(settings.maxParticles, 0));
    _particles.assign(particles.begin(), particles.begin() + std::min(particles.size(), room));
}

void ParticleSystem::Draw(DrawList& list, const Paint& paint) const {
    // World positions must not go through the node's transform again. It is put back at the end
    // for whatever is drawn next.
    if (settings.worldSpace) list.SetTransform(Mat4(1));
    for (const Particle& particle : _particles) {
        if (!particle.sprite) continue;
        const float life = particle.age / particle.lifetime;
        // Half the width as a vector. A particle of size 2 at angle 0 gives (1, 0); with a sprite
        // of 100 by 50, `up` is (0, 0.5) and the quad measures 2 by 1.
        const Vec2 across = Heading(particle.angle) * (particle.size * Factor(settings.sizeOverLife, life) / 2);
        const float height = particle.sprite.Size().y / particle.sprite.Size().x;
        // The cosine squeezes the height to look like a turn about the x axis. At a flutter of 1,
        // the quad is flat after 0.25 seconds and upside down after 0.5.
        const Vec2 up = Vec2(-across.y, across.x) * (height * std::cos(2 * kPi * particle.flutter * particle.age));
        const Vec2 centre = particle.position;
        const Color color = particle.startColor.WithAlpha(particle.startColor.a * Factor(settings.alphaOverLife, life));
        list.AddQuad(particle.sprite,
                     {MeshVertex{centre - across - up, {0, 0}}, MeshVertex{centre - across + up, {0, 1}},
                      MeshVertex{centre + across + up, {1, 1}}, MeshVertex{centre + across - up, {1, 0}}},
                     {.tint = paint.tint * color, .grey = paint.grey, .additive = settings.additive});
    }
    if (settings.worldSpace) list.SetTransform(GetNode().WorldMatrix());
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) BeginRun();
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) return;
    float seconds = (settings.unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * settings.simulationSpeed;
    const float poses = settings.poses.value_or(0);
    if (poses > 0) {
        // On the clock that all that poses shares; a run's burst is due at once.
        _unposed += seconds;
        const int64_t pose = Time::PoseCount(poses);
        // Frames within the same pose only add to `_unposed`. At 60 frames and 12 poses a second,
        // about four frames in five stop here and the fifth moves everything by the time of all
        // five.
        if (pose == _pose && !_burstDue) return;
        _pose = pose;
        seconds = std::exchange(_unposed, 0.0f);
    }
    const float fall = settings.gravity * UnitLength() * seconds;
    // An exponential makes the drag independent of the frame rate: two half steps slow a particle
    // as much as one whole step.
    const float decay = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec3(0, fall, 0)) * decay;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Goes before emission, so that expired particles make room under the maximum and new ones
    // aren't aged in the update that creates them.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_emitting) RunEmission(seconds);
}

// Starts the run over without touching the particles still alive from the one before.
void ParticleSystem::BeginRun() {
    _emitting = true;
    _unposed = 0;
    // The burst waits for the update, by when the caller has moved the node into place.
    _burstDue = true;
    _runTime = 0;
    _owed = 0;
}

void ParticleSystem::RunEmission(float seconds) {
    // Carries the fraction over between updates. At a rate of 10 and steps of 0.25 seconds, 2.5
    // are owed: 2 are emitted and 0.5 stays, so the next step emits 3.
    _owed += settings.rate * seconds;
    const int due = int(_owed) + (std::exchange(_burstDue, false) ? settings.burst : 0);
    _owed -= std::floor(_owed);
    // What is due is used up even while emission is disabled, so no backlog bursts out when it is
    // enabled again.
    if (emissionEnabled) Emit(due);

    _runTime += seconds;
    if (_runTime < settings.duration) return;
    _runTime = 0;
    // A looping system goes on with a new burst due at the next update; any other stops emitting.
    _emitting = _burstDue = settings.loop;
}

// Converts the node's units to those the particles are kept in. At a scale of 2 in world space, a
// size of 1 is stored as 2; in the node's own space the transform does the scaling at drawing, so
// the factor is 1.
float ParticleSystem::UnitLength() const {
    return settings.worldSpace ? std::abs(GetNode().WorldScale().x) : 1;
}

}  // namespace Engine
