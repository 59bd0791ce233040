/*
 * Answers questions about the interface under a point by raycasting and checking the hits for
 * marker components. A marker matters only when its node is the single hit.
 */
#include "game/common/utilities/input_utility.h"

#include "engine/scene/input.h"
#include "engine/ui/pointer/raycast.h"

namespace Game::InputUtility {
namespace {

template <class Marker>
bool IsOnly(const std::vector<Engine::Node*>& hits) {
    return hits.size() == 1 && hits.front()->Get<Marker>() != nullptr;
}

}  // namespace

bool IsPointerOverUIObject() {
    const auto hits = GetCurrentObjectsInPointerPosition();
    // An ignored hit and an empty list both mean that the pointer is over nothing.
    return hits && !hits->empty();
}

std::optional<std::vector<Engine::Node*>> GetCurrentObjectsInPointerPosition() {
    auto hits = Engine::Raycast::All(Engine::Input::PointerPosition());
    if (IsOnly<IgnorePointer>(hits)) return std::nullopt;
    return hits;
}

bool IsPointerOnlyInRoadPathScrollingContainer(Engine::Vec2 checkedPosition) {
    return IsOnly<RoadPathScrollingPointer>(Engine::Raycast::All(checkedPosition));
}

}  // namespace Game::InputUtility
