// Drives the particle systems of an effect as one: plays, stops and clears them, recolours and resizes the effect,
// switches looping, and flies the particles that are already alive to a point, all at once or one after another.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/task/task.h"
#include "framework/common/vfx/fx_component.h"

namespace Engine {
class Collider;
class SphereCollider;
class CapsuleCollider;
}  // namespace Engine

namespace Quendel {

class FX_ParticleComponent : public FX_Component {
public:
    // At least one emitting system loops; Loop sets it too.
    bool isLoop = false;
    // When a move of the particles ends, and each time one particle's own move ends.
    std::function<void()> onFinishedMovement;
    std::function<void()> onFinishedMovementSeparately;

    // Found on the node and below it when left empty.
    Engine::Ref<Engine::ParticleSystem> mMain;
    std::vector<Engine::Ref<Engine::ParticleSystem>> mParticleSystems;
    // The system whose live particles are read and moved.
    Engine::Ref<Engine::ParticleSystem> mControllableParticle;
    // The radius that the effect is made for, at scale 1.
    float m_radius = 1;
    // Draws that radius around the main system while the component is enabled.
    bool m_Gizmos = false;
    Engine::Color m_gizmosColor = Engine::Color::White();

    void Play(bool p_pAutoDeactivate, float p_pCustomLifeTime) override;
    void Stop() override;
    void Clear() override;
    void Validate() override;

    std::span<const Engine::Ref<Engine::ParticleSystem>> GetParticleSystems();
    // Together these take a snapshot of the controllable system's live particles and of where they are.
    const std::vector<Engine::Particle>& GetEmits();
    const std::vector<Engine::Vec3>& GetEmitsPosition();
    void StopMovement();
    void Loop(bool pValue);

    // Routines for StartRoutine. After `pDelay` seconds they take a snapshot and move the particles in it towards
    // wherever the destination is on each step, over `pDuration` seconds of scaled time. Particles born later stay
    // where they are.
    Engine::Task<> IE_MoveEmits(Engine::Ref<Engine::Node> pDestination, float pDuration, float pDelay);
    // Slow at first, fast at the end.
    Engine::Task<> IE_MoveEmitsEase(Engine::Ref<Engine::Node> pDestination, float pDuration, float pDelay);
    // One particle after another, so that the last arrives as the routine ends.
    Engine::Task<> IE_MoveEmitsSeparately(Engine::Ref<Engine::Node> pDestination, float pDuration, float pDelay);
    // Moves one particle of the snapshot; on arrival it turns invisible. An index outside the snapshot does nothing.
    void MoveEmit(Engine::Ref<Engine::Node> pDestination, float pDuration, int pIndex);

    // With `pOverrideAlpha` each system keeps its own alpha.
    void SetColor(Engine::Color pColor, bool pOverrideAlpha);
    // Each system keeps its colour mode. Here `pOverrideAlpha` means the reverse: the given alphas replace their own.
    void SetColors(Engine::Color pColor1, Engine::Color pColor2, bool pOverrideAlpha);
    void SetGradient(const Engine::Gradient& pGradient);
    // Keys at even steps from 0 to 1; a colour with no alpha of its own in `pAlphas` keeps its own. Only systems whose
    // start colour has a gradient take them.
    void SetGradient(std::span<const Engine::Color> pColors, std::span<const float> pAlphas);

    // Scales the node so that the effect fills that radius. A radius of 0 for `m_radius` leaves it as it is.
    void Scale(float pRadius);
    void Scale(const Engine::SphereCollider& pCollider);
    void Scale(const Engine::CapsuleCollider& pCollider);
    // A box counts as a third of its width and depth together; any other shape, or none, changes nothing.
    void Scale(const Engine::Collider* pCollider);

    std::vector<Engine::Particle> mParticles;
    std::vector<Engine::Vec3> mParticlesPos;

private:
    void OnLateUpdate() override;

    void TakeSnapshot();
    void WriteBack();
    // The destination in the space that the controllable system's particles live in.
    Engine::Vec3 DestinationFor(const Engine::Node& destination) const;
    void MoveAll(const Engine::Node& destination, float fraction);
};

}  // namespace Quendel
