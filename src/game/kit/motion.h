// Idle movement that keeps a screen alive. It runs on unscaled time while the node is active; disable the returned
// component to stop it.
#pragma once

#include "engine/scene/node.h"

namespace Game::Kit {

Engine::Component& Spin(Engine::Node& node, float degreesPerSecond = -20);
// These two own the node's scale and its angle.
Engine::Component& Pulse(Engine::Node& node, float amount = 0.04f, float period = 1.2f);
Engine::Component& Sway(Engine::Node& node, float degrees = 5, float period = 2);
// Up and down about wherever the node is put.
Engine::Component& Bob(Engine::Node& node, float distance = 8, float period = 2.4f);

}  // namespace Game::Kit
