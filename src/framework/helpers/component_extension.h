// Activation, parenting and searches for components and nodes. Searches go depth first, the node itself first, and look
// at inactive nodes too. The list pools are in list_pool.h and the image helpers in image_fitting.h.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace Quendel::ComponentExtension {

// Lets one template serve both nodes and components.
inline Engine::Node& NodeOf(Engine::Node& node) {
    return node;
}
inline Engine::Node& NodeOf(const Engine::Component& component) {
    return component.GetNode();
}

// An absent component is logged and counts as inactive.
void SetActive(Engine::Ref<Engine::Component> component, bool active);
bool IsActive(Engine::Ref<Engine::Component> component);

// Keeps the world placement.
inline void SetParent(const Engine::Component& component, Engine::Node* parent) {
    component.GetNode().SetParent(parent);
}
template <class T>
T& GetOrAddComponent(Engine::Node& node) {
    return node.GetOrAdd<T>();
}
inline int32_t GameObjectId(const Engine::Component& component) {
    return component.GetNode().InstanceId();
}
inline bool IsPrefab(const Engine::Node& node) {
    return node.IsPrototype();
}
bool CompareTags(const Engine::Node& node, std::span<const std::string> tags);
inline bool CompareTags(const Engine::Component& collider, std::span<const std::string> tags) {
    return CompareTags(collider.GetNode(), tags);
}
inline std::vector<std::string> ToList(std::span<const std::string> texts) {
    return {texts.begin(), texts.end()};
}

// Dictionary order: case counts only between names that are otherwise equal, lower case first.
bool NameComesBefore(std::string_view first, std::string_view second);
// Whether the name equals `wanted` or, with `contain`, holds it, in any case.
bool NameMatches(const Engine::Node& node, std::string_view wanted, bool contain);

template <class T>
std::vector<Engine::Ref<T>> SortByName(std::vector<Engine::Ref<T>> list) {
    std::ranges::stable_sort(list, NameComesBefore, [](const auto& each) -> auto& { return NodeOf(*each).Name(); });
    return list;
}

template <class T>
T* Find(const std::vector<Engine::Ref<T>>& list, std::string_view name) {
    const auto found = std::ranges::find_if(list, [&](const auto& each) { return NodeOf(*each).Name() == name; });
    return found != list.end() ? found->Get() : nullptr;
}

// Every descendant, without the node itself.
std::vector<Engine::Node*> GetAllChildren(const Engine::Node& node);
Engine::Node* FindChildObject(Engine::Node& node, std::string_view name, bool contain = false);
// Unlike the other searches by name, this one minds the case.
void FindChildObjects(Engine::Node& node, std::string_view name, std::vector<Engine::Node*>& found,
                      bool contain = false);

template <class T>
T* FindComponentInParent(const Engine::Node& node) {
    return node.GetInParents<T>();
}

template <class T>
T* FindComponentInChildren(const Engine::Node& node) {
    return node.GetInChildren<T>(Engine::Search::IncludeInactive);
}

template <class T>
std::vector<T*> FindAllComponentsInChildren(const Engine::Node& node) {
    return node.GetAllInChildren<T>(Engine::Search::IncludeInactive);
}

// Only the first of each node.
template <class T>
std::vector<T*> FindComponentsInChildren(const Engine::Node& node) {
    std::vector<T*> all = FindAllComponentsInChildren<T>(node);
    std::erase_if(all, [](T* each) { return each->GetNode().template Get<T>() != each; });
    return all;
}

template <class T>
T* FindComponentInChildren(const Engine::Node& node, std::string_view childName, bool contain = false) {
    for (T* each : FindComponentsInChildren<T>(node)) {
        if (NameMatches(each->GetNode(), childName, contain)) return each;
    }
    return nullptr;
}

template <class T>
T* FindComponentInChildrenWithIndex(const Engine::Node& node, int index) {
    const std::vector<T*> all = FindComponentsInChildren<T>(node);
    return index >= 0 && index < std::ssize(all) ? all[size_t(index)] : nullptr;
}

}  // namespace Quendel::ComponentExtension
