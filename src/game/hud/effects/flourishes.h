// The pieces from which the celebration and the boosters' effects are animated. Times count from the start of the clip,
// and places from the centre of the parent.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/particles/particle_settings.h"
#include "game/kit/pictures.h"

namespace Game::Flourishes {

// From 0, past 1 to `peak`, and back to 1.
Engine::Curve PopIn(float time, float duration, float peak = 1.2f);

Engine::Node& Picture(Engine::Node& parent, std::string name, Kit::Art art, float size, Engine::Vec2 place = {});
// Particles that start at that time.
void Emit(Engine::Node& parent, Engine::AnimationClip& clip, float time, Engine::ParticleSettings settings,
          Engine::Vec2 place = {});
// A flash, and a ring that spreads to that size.
void Shockwave(Engine::Node& parent, Engine::AnimationClip& clip, float time, float size, Engine::Vec2 place = {});

// The clip plays from its start whenever the node is switched on.
Engine::Animator& PlayOnEnable(Engine::Node& node, Engine::AnimationClip clip);

}  // namespace Game::Flourishes
