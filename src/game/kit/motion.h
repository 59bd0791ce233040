// Idle movement that keeps a screen alive. It runs on unscaled time while the node is active; disable the returned
// component to stop it.
#pragma once

#include "engine/scene/node.h"

namespace Game::Kit {

// Poses a second of a hand that shows where to tap: enough for the tap to read as smooth. Every pose repaints all that
// the hand covers, and a frame between two poses shows nothing new.
inline constexpr float kTapPoses = 30;

// These two own the node's angle and its scale.
Engine::Component& Spin(Engine::Node& node, float degreesPerSecond = -20);
Engine::Component& Pulse(Engine::Node& node, float amount = 0.04f, float period = 1.2f);
// Up and down about wherever the node is put.
Engine::Component& Bob(Engine::Node& node, float distance = 8, float period = 2.4f);

}  // namespace Game::Kit
