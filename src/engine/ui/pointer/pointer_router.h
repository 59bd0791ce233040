// Turns the frame's raw mouse and touch input into calls on pointer handlers.
#pragma once

namespace Engine::PointerRouter {

// In canvas units: how far a press must move to become a drag.
inline constexpr float kDragThreshold = 20;

// For the frame loop.
void Dispatch();

}  // namespace Engine::PointerRouter
