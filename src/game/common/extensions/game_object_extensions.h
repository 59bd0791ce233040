// Guarded activation, and get-or-add of components.
#pragma once

#include "engine/scene/node.h"

namespace Game::GameObjectExtensions {

// A node already ignores a change to the state it is in.
inline void SetActiveWithCheck(Engine::Node& node, bool isActive) {
    node.SetActive(isActive);
}

template <class T>
T& GetOrAddComponent(Engine::Node& node) {
    return node.GetOrAdd<T>();
}

}  // namespace Game::GameObjectExtensions
