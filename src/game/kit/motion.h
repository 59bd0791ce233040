// Idle movement that keeps a screen alive. It runs on unscaled time while the node is active; disable the returned
// component to stop it.
#pragma once

#include "engine/scene/node.h"
#include "engine/ui/shine_effect.h"

namespace Game::Kit {

// How many times a second what moves by itself is posed: enough for the eye to read a spin, a bob, a pulse, a twinkle
// or a tapping hand as smooth (a slow spin of rays moves their bright part about a pixel a pose, a pulse an edge of a
// large button about as much). Every pose repaints the motion's rectangle, where it was and where it is: the motion and
// every layer drawn over it there, and what lies below it too where the driver cannot copy that back in one blit. A
// frame between two poses shows nothing new and costs nothing to show, so that a screen at rest pays for its poses
// rather than for its frames. The kit's motions, shines and particles pose at this rate unless told otherwise; tweens
// that loop at rest take it through SetSteps. They pose on one clock, so that all that moves at this rate changes in
// the same frames and a screen repaints once for all of it rather than once for each.
inline constexpr float kEyePoses = 20;
// For a motion that must move in every frame: one that follows something that does, or that flies too fast for its
// poses to read as one movement.
inline constexpr float kEveryFrame = 0;

// These two own the node's angle and its scale.
Engine::Component& Spin(Engine::Node& node, float degreesPerSecond = -20, float poses = kEyePoses);
Engine::Component& Pulse(Engine::Node& node, float amount = 0.04f, float period = 1.2f, float poses = kEyePoses);
// Up and down about wherever the node is put.
Engine::Component& Bob(Engine::Node& node, float distance = 8, float period = 2.4f, float poses = kEyePoses);
// A band of light that sweeps over the node's graphic, again and again until its settings say otherwise.
Engine::ShineEffect& Shine(Engine::Node& node, float poses = kEyePoses);

}  // namespace Game::Kit
