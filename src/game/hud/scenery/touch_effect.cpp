/*
 * Builds a touch effect from two particle bursts and ends it by a timer. Each time its node is
 * enabled, a flow waits in unscaled time and then hands the effect to the end callback, whose
 * owner decides what becomes of it.
 */
#include "game/hud/scenery/touch_effect.h"

#include "engine/task/wait.h"
#include "game/kit/motion.h"
#include "game/kit/particles.h"

namespace Game {
namespace {

// A touch is answered at once and is over in a moment: both move in every frame.
Engine::ParticleSettings Ripple() {
    return {.sprites = {Engine::Sprite::Find("fx/ring")},
            .burst = 1,
            .lifetime = 0.35f,
            .size = 140,
            .color = Engine::Color::White().WithAlpha(0.7f),
            .sizeOverLife = {{0, 0.2f, 0, 2}, {1, 1}},
            .alphaOverLife = {{0.2f, 1}, {1, 0}},
            .unscaledTime = true,
            .poses = Kit::kEveryFrame};
}

Engine::ParticleSettings Sparks() {
    return {.sprites = {Engine::Sprite::Find("fx/spark")},
            .burst = 5,
            .lifetime = {0.3f, 0.45f},
            .speed = {260, 420},
            .size = {22, 38},
            .drag = 5,
            .unscaledTime = true,
            .poses = Kit::kEveryFrame};
}

}  // namespace

TouchEffect& TouchEffect::Build(Engine::Node& root) {
    Kit::Particles(root, "Ripple", Ripple());
    Kit::Particles(root, "Sparks", Sparks());
    return root.Add<TouchEffect>();
}

void TouchEffect::Init(Callback endEffect) {
    OnEndEffectCallback = std::move(endEffect);
    SetVisibility(false);
}

Engine::Task<> TouchEffect::EndAfterDisplayTime() {
    // One second outlasts the longest particle lifetime, 0.45 seconds, so the effect is over
    // before the callback takes it away. Like the particles, the wait ignores the time scale and
    // also ends while the game is paused.
    co_await Engine::DelayUnscaled(_displayTime);
    if (OnEndEffectCallback) OnEndEffectCallback(*this);
}

}  // namespace Game
