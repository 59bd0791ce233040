/*
 * Adds a small turn about z to the node's local rotation each frame, in proportion to game time.
 */
#include "game/home/effects/rotate_2d.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace Game {

void Rotate2D::OnUpdate() {
    const float step = rotationSpeed * Engine::Time::Delta() * (reversed ? -1.0f : 1.0f);
    Engine::Node& node = GetNode();
    node.SetLocalRotation(node.LocalRotation() * Engine::FromEuler({0, 0, step}));
}

}  // namespace Game
