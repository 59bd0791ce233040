// The steps that every reference to a template shares: finding its component, copying it and saying so in the log.
#pragma once

#include <string_view>

#include "engine/scene/prefab.h"

namespace Quendel::TemplateAccess {

// Absent when the object is, or when it has no such component.
template <class T>
Engine::Ref<T> ComponentOf(Engine::Ref<Engine::Node> object) {
    return object ? object->Get<T>() : nullptr;
}

template <class T>
Engine::Ref<T> ComponentOf(const Engine::Prefab& prefab) {
    return prefab ? prefab.Prototype().Get<T>() : nullptr;
}

inline Engine::Activation ActivationOf(bool active) {
    return active ? Engine::Activation::Active : Engine::Activation::Inactive;
}

// A copy of the asset's object under `parent`, named like the asset.
template <class T>
Engine::Ref<T> Copy(const T& asset, Engine::Node* parent, bool active) {
    Engine::Node& copy = Engine::Instantiate(asset.GetNode(), parent, ActivationOf(active));
    copy.SetName(asset.GetNode().Name());
    return copy.Get<T>();
}

// Logs `what` followed by the name of the component's object; nothing when there is no component.
void Log(std::string_view what, const Engine::Component* component);

}  // namespace Quendel::TemplateAccess
