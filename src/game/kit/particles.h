// The shared particle effects, in canvas units and on unscaled time. Each plays whenever its node is switched on. What
// lasts poses at the rate the eye needs (kEyePoses in motion.h); a brief burst that flies fast, and a trail behind a
// node that moves, move in every frame.
#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "game/kit/theme.h"

namespace Game::Kit {

namespace Effects {
// One shower, thrown upwards.
Engine::ParticleSettings Confetti();
// Falls without end from a line of that width.
Engine::ParticleSettings ConfettiRain(float width = 1400);
// Twinkles without end within a disc.
Engine::ParticleSettings Sparkle(float radius = 200);
// One ring of stars, and one cloud.
Engine::ParticleSettings StarBurst(Engine::Color color = Palette::kGold);
Engine::ParticleSettings Puff(float size = 160);
// Left behind by a moving node.
Engine::ParticleSettings Trail(Engine::Color color = Palette::kGold);
}  // namespace Effects

// At the parent's centre, outside its row or column. Without `playOnEnable` it waits for Play. Settings that do not say
// how often their particles pose take kEyePoses.
Engine::ParticleSystem& Particles(Engine::Node& parent, std::string name, Engine::ParticleSettings settings,
                                  bool playOnEnable = true);

}  // namespace Game::Kit
