// A fan of rays that shows what a node can see in the horizontal plane.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "framework/debug_draw/debug_draw.h"
#include "framework/debug_draw/pen.h"

namespace Engine {
class Node;
}

namespace Quendel::DebugDraw {

// Angles are in degrees.
struct FOVInfo {
    // Gives the fan its origin, and by its yaw its heading.
    Engine::Ref<Engine::Node> root;
    float viewAngle = 0;
    float range = 0;
    Color color = Color::Clear();
    // The layers that stop a ray, one bit each.
    uint32_t obstacleLayer = 0;
    // Added to the root's yaw.
    float directionAngle = 0;
    bool usingGizmos = false;
    // Of debug lines.
    float duration = 0;
};

namespace Editor {

// Gated; call it through DEBUG_DRAW. With gizmos, the colour stays set.
void DrawFOV(const FOVInfo& fov);

}  // namespace Editor
}  // namespace Quendel::DebugDraw
