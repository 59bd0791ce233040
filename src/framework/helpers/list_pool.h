// A plain list of components or nodes used as a pool, for panels that show a varying number of entries. A member is
// free while its node is switched off, and the caller switches on what it obtains. Whatever is copied must have been
// made by a prefab.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "framework/helpers/component_extension.h"

namespace Quendel::ComponentExtension {

template <class T>
using Pool = std::vector<Engine::Ref<T>>;

namespace Detail {

// Members die with the views that they were put under.
template <class T>
void DropDead(Pool<T>& pool) {
    std::erase_if(pool, [](const auto& member) { return !member; });
}

template <class T>
bool IsFree(const Engine::Ref<T>& member) {
    return !NodeOf(*member).IsActive();
}

template <class T>
T* Reuse(Pool<T>& pool, Engine::Node* parent) {
    DropDead(pool);
    const auto free = std::ranges::find_if(pool, IsFree<T>);
    if (free == pool.end()) return nullptr;
    NodeOf(**free).SetParent(parent);
    return free->Get();
}

template <class T>
T& Grow(Pool<T>& pool, const Engine::Node& original, Engine::Node* parent, const std::optional<std::string>& name,
        Engine::Activation activation = Engine::Activation::Active) {
    Engine::Node& copy = Engine::Instantiate(original, parent, activation);
    if (name) copy.SetName(*name);
    if constexpr (std::same_as<T, Engine::Node>) {
        return *pool.emplace_back(copy);
    } else {
        return *pool.emplace_back(copy.Get<T>());
    }
}

template <class T>
T& AtOrigin(T& member) {
    NodeOf(member).SetLocalPosition(Engine::Vec3(0));
    return member;
}

inline std::optional<std::string> UnlessEmpty(std::string name) {
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

}  // namespace Detail

// The first free member, or else a new copy of `original` under its name. The member's placement is left alone.
template <class T>
T& Obtain(Pool<T>& pool, std::type_identity_t<T>& original, Engine::Node* parent) {
    T* free = Detail::Reuse(pool, parent);
    return free != nullptr ? *free : Detail::Grow(pool, NodeOf(original), parent, NodeOf(original).Name());
}

// The same, placed at the parent's origin.
template <class T>
T& Obtain(Pool<T>& pool, const Engine::Node& original, Engine::Node* parent, const std::optional<std::string>& name) {
    T* free = Detail::Reuse(pool, parent);
    return Detail::AtOrigin(free != nullptr ? *free
                                            : Detail::Grow(pool, original, parent, name.value_or(original.Name())));
}

// The same with the first member as the original. Without a name, "Row" is followed by "Row_2", "Row_3" and so on.
template <class T>
T& Obtain(Pool<T>& pool, Engine::Node* parent, const std::optional<std::string>& name = std::nullopt) {
    Detail::DropDead(pool);
    const Engine::Node& first = NodeOf(*pool.at(0));
    return Obtain(pool, first, parent, name.value_or(first.Name() + "_" + std::to_string(pool.size() + 1)));
}

// The last free member, moved to the end. A pool that has reached `max` gives its last member, still in use.
template <class T>
T& Obtain(Pool<T>& pool, Engine::Node* parent, int max, std::string name = {}) {
    Detail::DropDead(pool);
    const auto free = std::find_if(pool.rbegin(), pool.rend(), Detail::IsFree<T>);
    if (free != pool.rend()) {
        std::rotate(free.base() - 1, free.base(), pool.end());
        NodeOf(*pool.back()).SetParent(parent);
    } else if (max >= 2 && std::ssize(pool) < max) {
        Detail::Grow(pool, NodeOf(*pool.at(0)), parent, Detail::UnlessEmpty(std::move(name)));
    } else {
        return *pool.at(pool.size() - 1);
    }
    NodeOf(*pool.back()).SetLocalScale(1);
    return Detail::AtOrigin(*pool.back());
}

// Switches every member off, after moving it under `parent` when one is given.
template <class T>
void Free(Pool<T>& pool, Engine::Node* parent = nullptr) {
    for (const auto& member : Pool<T>(pool)) {
        if (!member) continue;
        if (parent != nullptr) NodeOf(*member).SetParent(parent);
        NodeOf(*member).SetActive(false);
    }
}

// Adds `count` free copies of a node or a component.
template <class T, class Original>
void Prepare(Pool<T>& pool, Original& original, Engine::Node* parent, int count, const std::string& name = {}) {
    for (int i = 0; i < count; ++i) {
        Detail::Grow(pool, NodeOf(original), parent, Detail::UnlessEmpty(name), Engine::Activation::Inactive);
    }
}

}  // namespace Quendel::ComponentExtension
