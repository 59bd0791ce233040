// Finds what lies under a screen point: graphics and colliders alike, in the reverse of the order they are painted.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Engine::Raycast {

// Topmost first.
std::vector<Node*> All(Vec2 screenPoint);
// Null when nothing is there.
Node* Top(Vec2 screenPoint);
// Whether the topmost thing there is a graphic.
bool IsOverCanvas(Vec2 screenPoint);

struct Tappable {
    // The node that has the click or pointer-down handler.
    Ref<Node> node;
    Vec2 screenPoint{};
};

// Everything that a tap would reach right now, topmost first, less the controls that are not interactable.
std::vector<Tappable> Tappables();

}  // namespace Engine::Raycast
