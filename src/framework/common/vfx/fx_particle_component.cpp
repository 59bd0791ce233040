/*
 * Applies playback, colour, looping and scale to a list of particle systems that Validate gathers,
 * which is why those methods first make sure that it has run. Moving particles works differently:
 * it copies the live particles of one chosen system into a snapshot, changes the copy and writes
 * it back. The start positions are stored beside the snapshot and stay fixed during a move. The
 * routines and single moves share that one snapshot, so taking a new one affects any move still
 * under way.
 */
#include "framework/common/vfx/fx_particle_component.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/core/time.h"
#include "engine/scene/colliders.h"
#include "engine/tween/tweens.h"
#include "framework/common/debug.h"
#include "framework/debug_draw/gizmo_shapes.h"
#include "framework/helpers/component_extension.h"

namespace Quendel {

using namespace Engine;

namespace {

constexpr float kGizmoAlpha = 0.15f;

// How far along a move of that length is; one of no length is over at once.
float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

}  // namespace

void FX_ParticleComponent::Play(bool p_pAutoDeactivate, float p_pCustomLifeTime) {
    EnsureInitialized();
    // A play that hid itself left the node inactive, so it is switched on before the systems are
    // started.
    GetNode().SetActive(true);
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        system->Clear();
        system->Play();
        // Stop leaves emission off, so a replay has to switch it on again.
        system->emissionEnabled = true;
    }
    // The base comes last: it resets the clock, and for a custom lifetime of 0 or less it reads
    // the lifetime that validation worked out.
    FX_Component::Play(p_pAutoDeactivate, p_pCustomLifeTime);
}

void FX_ParticleComponent::Stop() {
    // Validation has to come before the flags are cleared, because it counts only emitting systems
    // towards the particle lifetimes and isLoop.
    EnsureInitialized();
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        system->Stop();
        system->emissionEnabled = false;
    }
}

void FX_ParticleComponent::Clear() {
    EnsureInitialized();
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        system->Clear();
    }
}

void FX_ParticleComponent::Validate() {
    isLoop = false;
    const Node& node = GetNode();
    // Whatever was assigned beforehand is kept; the search fills only what is empty.
    if (!mMain) mMain = node.GetInChildren<ParticleSystem>();
    if (mParticleSystems.empty()) {
        for (ParticleSystem* system : ComponentExtension::FindComponentsInChildren<ParticleSystem>(node)) {
            mParticleSystems.emplace_back(system);
        }
    }
    if (renderers.empty()) {
        for (Drawable* renderer : ComponentExtension::FindComponentsInChildren<Drawable>(node)) {
            renderers.emplace_back(renderer);
        }
    }

    std::vector<float> lifetimes;
    std::vector<float> durations;
    for (const Ref<ParticleSystem>& entry : mParticleSystems) {
        if (!entry) {
            Debug::LogError(node.Name());
            continue;
        }
        const ParticleSettings& settings = entry->settings;
        // The upper bound is used when it is positive, otherwise the lower one.
        const float lifetime = settings.lifetime.max > 0 ? settings.lifetime.max : settings.lifetime.min;
        if (entry->emissionEnabled) {
            lifetimes.push_back(lifetime);
            if (settings.loop) isLoop = true;
        }
        // A system that does not emit still plays for its duration.
        durations.push_back(settings.duration);
    }
    // With no emitting system, lifeTime keeps the value it had. Past this line durations cannot be
    // empty either, since an entry that adds a lifetime also adds a duration, and taking the
    // maximum of an empty range is undefined. Lifetimes of 0.5 and 2 with durations of 1 and 5
    // give 5.
    if (lifetimes.empty()) return;
    lifeTime = std::max(std::ranges::max(lifetimes), std::ranges::max(durations));
}

std::span<const Ref<ParticleSystem>> FX_ParticleComponent::GetParticleSystems() {
    EnsureInitialized();
    return mParticleSystems;
}

// The result is a copy, so changes to it reach the system only through WriteBack.
const std::vector<Particle>& FX_ParticleComponent::GetEmits() {
    const std::span<const Particle> live = std::as_const(*mControllableParticle).Particles();
    mParticles.assign(live.begin(), live.end());
    return mParticles;
}

// Positions come from the stored snapshot, not from the system, so GetEmits has to run first or
// they describe an older one.
const std::vector<Vec3>& FX_ParticleComponent::GetEmitsPosition() {
    mParticlesPos.clear();
    for (const Particle& particle : mParticles) {
        mParticlesPos.push_back(particle.position);
    }
    return mParticlesPos;
}

void FX_ParticleComponent::TakeSnapshot() {
    GetEmits();
    GetEmitsPosition();
}

void FX_ParticleComponent::WriteBack() {
    mControllableParticle->SetParticles(mParticles);
}

void FX_ParticleComponent::StopMovement() {
    TakeSnapshot();
    for (Particle& particle : mParticles) {
        particle.velocity = Vec3(0);
    }
    WriteBack();
}

void FX_ParticleComponent::Loop(bool pValue) {
    EnsureInitialized();
    isLoop = pValue;
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        system->settings.loop = pValue;
    }
}

Vec3 FX_ParticleComponent::DestinationFor(const Node& destination) const {
    const ParticleSystem& system = *mControllableParticle;
    // For a system in local space the world position is converted. With its node at (2, 0, 0),
    // unrotated and unscaled, a destination at (5, 0, 0) becomes (3, 0, 0).
    return system.settings.worldSpace ? destination.Position()
                                      : system.GetNode().InverseTransformPoint(destination.Position());
}

void FX_ParticleComponent::MoveAll(const Node& destination, float fraction) {
    const Vec3 to = DestinationFor(destination);
    for (size_t i = 0; i < mParticles.size() && i < mParticlesPos.size(); ++i) {
        // Interpolation starts from the stored position, not the current one, so the fraction is a
        // share of the whole path. From 0 to 10, fractions 0.25 and 0.5 give 2.5 and 5; starting
        // from the current position would give 2.5 and 6.25.
        mParticles[i].position = Lerp(mParticlesPos[i], to, fraction);
    }
    WriteBack();
}

Task<> FX_ParticleComponent::IE_MoveEmits(Ref<Node> pDestination, float pDuration, float pDelay) {
    if (pDelay > 0) co_await Delay(pDelay);
    TakeSnapshot();
    float elapsed = 0;
    // The body runs at least once, so a duration of 0 still puts the particles at the destination
    // after one frame.
    do {
        co_await NextFrame();
        // The cap makes the last fraction exactly 1: with a duration of 1, 0.98 plus a frame of
        // 0.03 counts as 1.
        elapsed = std::min(elapsed + Time::Delta(), pDuration);
        MoveAll(*pDestination, Progress(elapsed, pDuration));
    } while (elapsed < pDuration);
    if (onFinishedMovement) onFinishedMovement();
}

Task<> FX_ParticleComponent::IE_MoveEmitsEase(Ref<Node> pDestination, float pDuration, float pDelay) {
    if (pDelay > 0) co_await Delay(pDelay);
    TakeSnapshot();
    const auto move = [this, pDestination](float value) { MoveAll(*pDestination, Clamp01(value)); };
    co_await Tweens::Float(*this, 0, 1, pDuration, move).SetEase(Ease::InCirc).OnComplete([this] {
        if (onFinishedMovement) onFinishedMovement();
    });
}

Task<> FX_ParticleComponent::IE_MoveEmitsSeparately(Ref<Node> pDestination, float pDuration, float pDelay) {
    if (pDelay > 0) co_await Delay(pDelay);
    TakeSnapshot();
    const int count = int(mParticles.size());
    if (count > 0) {
        // Starts are spread evenly over the duration, and each flight takes the full duration as
        // well. Four particles over 2 seconds start at 0, 0.5, 1 and 1.5, so the last lands at
        // 3.5. The loop ends at 2, and the wait after it adds the remaining 1.5. The check on the
        // count keeps an empty snapshot from dividing by zero.
        const float interval = pDuration / float(count);
        for (int i = 0; i < count; ++i) {
            MoveEmit(pDestination, pDuration, i);
            co_await Delay(interval);
        }
        co_await Delay(pDuration - interval);
    }
    if (onFinishedMovement) onFinishedMovement();
}

void FX_ParticleComponent::MoveEmit(Ref<Node> pDestination, float pDuration, int pIndex) {
    if (pIndex < 0 || pIndex >= int(mParticles.size())) return;
    const auto index = size_t(pIndex);
    // The snapshot may be taken again, and shrink, while this particle is on its way.
    const auto failed = std::make_shared<bool>(false);
    const auto move = [this, pDestination, index, failed](float value) {
        // The flag is shared so that copies of this lambda see the same value. After one failure
        // the remaining steps do nothing, which logs the error once instead of on every step.
        if (*failed) return;
        try {
            // The checked access throws when the index has gone, where plain indexing would be
            // undefined. Moves in flight together each change their own entry and write back the
            // whole snapshot, which keeps the others' progress.
            mParticles.at(index).position =
                Lerp(mParticlesPos.at(index), DestinationFor(*pDestination), Clamp01(value));
            WriteBack();
        } catch (const std::exception& failure) {
            *failed = true;
            Debug::LogException(failure);
        }
    };
    const auto arrive = [this, index] {
        try {
            // The particle is made transparent, not removed, so the indices of the others stay
            // valid. If its entry has gone, the failure is logged and the callback is not called.
            mParticles.at(index).startColor = Color::Clear();
            WriteBack();
            if (onFinishedMovementSeparately) onFinishedMovementSeparately();
        } catch (const std::exception& failure) {
            Debug::LogException(failure);
        }
    };
    Tweens::Float(*this, 0, 1, pDuration, move).SetEase(Ease::InCirc).OnComplete(arrive);
}

void FX_ParticleComponent::SetColor(Color pColor, bool pOverrideAlpha) {
    EnsureInitialized();
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        // The system's own alpha has to be read before the next line replaces the whole start
        // colour. With an own alpha of 0.4 and a given one of 1, overriding keeps 0.4.
        const float alpha = pOverrideAlpha ? system->settings.color.color.a : pColor.a;
        system->settings.color = StartColor(pColor.WithAlpha(alpha));
    }
}

void FX_ParticleComponent::SetColors(Color pColor1, Color pColor2, bool pOverrideAlpha) {
    EnsureInitialized();
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        // Changing the fields in place, instead of assigning a new start colour, is what preserves
        // the mode.
        StartColor& start = system->settings.color;
        start.color = pColor1.WithAlpha(pOverrideAlpha ? pColor1.a : start.color.a);
        start.colorMin = pColor1.WithAlpha(pOverrideAlpha ? pColor1.a : start.colorMin.a);
        start.colorMax = pColor2.WithAlpha(pOverrideAlpha ? pColor2.a : start.colorMax.a);
    }
}

void FX_ParticleComponent::SetGradient(const Gradient& pGradient) {
    EnsureInitialized();
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        system->settings.color = StartColor(pGradient);
    }
}

void FX_ParticleComponent::SetGradient(std::span<const Color> pColors, std::span<const float> pAlphas) {
    EnsureInitialized();
    Gradient gradient;
    // Three colours give a step of 0.5 and keys at 0, 0.5 and 1. A single colour makes the step
    // infinite, but its only key is placed at 0 before the step is added. Converting to float
    // before subtracting keeps an empty span from wrapping round.
    const float step = 1.0f / (float(pColors.size()) - 1);
    float time = 0;
    for (size_t i = 0; i < pColors.size(); ++i) {
        gradient.keys.push_back({time, pColors[i].WithAlpha(i < pAlphas.size() ? pAlphas[i] : pColors[i].a)});
        time += step;
    }
    for (const Ref<ParticleSystem>& system : mParticleSystems) {
        if (system->settings.color.gradient) system->settings.color = StartColor(gradient);
    }
}

void FX_ParticleComponent::Scale(float pRadius) {
    // Else the scale would be infinite, or not a number at all.
    if (m_radius == 0) return;
    // The scale is set, not multiplied, so repeated calls do not build up. A radius of 3 for an
    // effect made for 2 gives 1.5.
    GetNode().SetLocalScale(pRadius / m_radius);
}

void FX_ParticleComponent::Scale(const SphereCollider& pCollider) {
    Scale(pCollider.radius);
}

void FX_ParticleComponent::Scale(const CapsuleCollider& pCollider) {
    Scale(pCollider.radius);
}

void FX_ParticleComponent::Scale(const Collider* pCollider) {
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(pCollider)) return Scale(*sphere);
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(pCollider)) return Scale(*capsule);
    // A box 4 wide and 2 deep counts as a radius of 2; its height plays no part. A null pointer
    // fails all three casts and ends here without a change.
    if (const auto* box = dynamic_cast<const BoxCollider*>(pCollider)) Scale((box->size.x + box->size.z) / 3);
}

void FX_ParticleComponent::OnLateUpdate() {
    if (!m_Gizmos || !mMain) return;
    const Vec3 centre = mMain->GetNode().Position();
    const Color color = m_gizmosColor.WithAlpha(kGizmoAlpha);
    // Three circles, one for each world axis, together outline a sphere.
    for (const Vec3 up : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        DebugDraw::DrawGizmosCircle(centre, up, color, m_radius);
    }
}

}  // namespace Quendel
