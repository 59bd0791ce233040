/*
 * Adds pictures and particles to a parent node and writes their motion into a clip that the caller
 * owns. Emit and Shockwave extend that clip, so they come before PlayOnEnable, which takes it by
 * value and hands it to an animator.
 */
#include "game/hud/effects/flourishes.h"

#include "game/kit/arrange.h"
#include "game/kit/particles.h"

namespace Game::Flourishes {

using Engine::Channel;
using Engine::Curve;
using Engine::Node;

Curve PopIn(float time, float duration, float peak) {
    return {{time, 0, 0, 3 / duration}, {time + duration * 0.55f, peak}, {time + duration, 1}};
}

Node& Picture(Node& parent, std::string name, Kit::Art art, float size, Engine::Vec2 place) {
    return Kit::Pin(Kit::Icon(parent, std::move(name), art, size), Kit::At::kCenter, place).GetNode();
}

void Emit(Node& parent, Engine::AnimationClip& clip, float time, Engine::ParticleSettings settings,
          Engine::Vec2 place) {
    Engine::ParticleSystem& particles = Kit::Particles(parent, "Particles", std::move(settings));
    Kit::Hidden(Kit::Pin(particles, Kit::At::kCenter, place));
    // Two keys 0.01 apart make a step: for time 0.5 the node is off at 0.49 and on at 0.5.
    clip.Drive(particles.GetNode(), Channel::Active, {{time - 0.01f, 0}, {time, 1}});
}

void Shockwave(Node& parent, Engine::AnimationClip& clip, float time, float size, Engine::Vec2 place) {
    const auto spread = [&](std::string name, Kit::Art art, float duration) {
        Node& node = Picture(parent, std::move(name), art, size, place);
        clip.Drive(node, Channel::Scale, {{time, 0, 0, 3 / duration}, {time + duration, 1}})
            .Fade(*node.Get<Engine::Image>(), {{time + duration * 0.15f, 0.9f}, {time + duration, 0}});
    };
    spread("Flash", "fx/flash", 0.35f);
    spread("Ring", "fx/ring", 0.45f);
}

Engine::Animator& PlayOnEnable(Node& node, Engine::AnimationClip clip) {
    // Puts the first pose on the nodes now, before the clip is moved away below.
    clip.Sample(0);
    auto& animator = node.Add<Engine::Animator>();
    animator.defaultClip = animator.AddClip(std::move(clip)).Name();
    return animator;
}

}  // namespace Game::Flourishes
