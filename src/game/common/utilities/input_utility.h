// Asks what part of the interface lies under the pointer, and the two markers that those questions look for.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace Game {

// Makes its node not count, but only when nothing else is under the pointer.
class IgnorePointer : public Engine::Component {};
class RoadPathScrollingPointer : public Engine::Component {};

namespace InputUtility {

bool IsPointerOverUIObject();
// Topmost first. None, as opposed to an empty list, when the only hit is ignored.
std::optional<std::vector<Engine::Node*>> GetCurrentObjectsInPointerPosition();
bool IsPointerOnlyInRoadPathScrollingContainer(Engine::Vec2 checkedPosition);

}  // namespace InputUtility
}  // namespace Game
