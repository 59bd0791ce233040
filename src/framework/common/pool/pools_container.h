// One CustomPool for each template, made on first use, with all their items under one node.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/ordered_map.h"
#include "framework/common/debug.h"
#include "framework/common/pool/custom_pool.h"

namespace Quendel {

template <class T>
class PoolsContainer {
public:
    using Pool = CustomPool<T>;
    using List = typename Pool::List;

    // Until `container` is set, each pool makes a parent of its own.
    PoolsContainer() = default;
    explicit PoolsContainer(Engine::Node& containerNode) : container(containerNode) {}
    // Makes the container node; each pool starts with `initialNumber` copies.
    explicit PoolsContainer(std::string containerName, int initialNumber = 1, Engine::Node* parent = nullptr)
        : container(parent != nullptr ? parent->AddChild(std::move(containerName))
                                      : Engine::Node::Create(std::move(containerName))),
          _initialNumber(initialNumber) {
        container->SetRotation(Engine::kNoRotation);
    }

    // By the instance id of the template's node, in the order the pools were made.
    Engine::OrderedMap<int32_t, std::shared_ptr<Pool>> poolDict;
    Engine::Ref<Engine::Node> container;
    // The cap that new pools are given.
    int limitNumber = 0;

    Pool& Get(T& prefab) {
        if (const auto* known = poolDict.Find(IdOf(prefab))) return **known;
        auto pool = std::make_shared<Pool>(prefab, _initialNumber, container.Get());
        pool->limitNumber = limitNumber;
        return *(poolDict[IdOf(prefab)] = std::move(pool));
    }
    // Null for no template.
    Pool* Get(T* prefab) { return prefab != nullptr ? &Get(*prefab) : nullptr; }

    Pool& Add(T& prefab) {
        if (poolDict.contains(IdOf(prefab))) {
            Debug::Log("Pool Prefab " + prefab.GetNode().Name() + " has already existed!");
        }
        return Get(prefab);
    }
    // When its template has a pool here already, that one takes over its items.
    void Add(std::shared_ptr<Pool> pool) {
        const auto [entry, added] = poolDict.try_emplace(IdOf(*pool->Prefab()), pool);
        if (added) return;
        AppendMissing(entry->second->ActiveList(), pool->ActiveList());
        AppendMissing(entry->second->InactiveList(), pool->InactiveList());
    }
    void CreatePool(T& prefab, const List& builtInItems) { Get(prefab).AddOutsiders(builtInItems); }

    T& Spawn(T& prefab, Engine::Vec3 position = Engine::Vec3(0), bool isWorldPosition = true) {
        T& item = Get(prefab).Spawn(position, isWorldPosition);
        _idOfAllClones.try_emplace(IdOf(item), IdOf(prefab));
        return item;
    }
    T& Spawn(T& prefab, const Engine::Node& point) { return Spawn(prefab, point.Position()); }

    void Release(T& item) {
        const auto origin = _idOfAllClones.find(IdOf(item));
        origin != _idOfAllClones.end() ? Release(origin->second, item) : Release(item.GetNode());
    }
    void Release(const T& prefab, T& item) { Release(IdOf(prefab), item); }
    void Release(int32_t prefabId, T& item) {
        const auto* pool = poolDict.Find(prefabId);
        pool != nullptr ? (*pool)->Release(item) : Release(item.GetNode());
    }
    void Release(Engine::Node& node) {
        for (const auto& pool : poolDict.Values()) {
            pool->Release(node);
        }
    }
    void ReleaseAll() {
        for (const auto& pool : poolDict.Values()) {
            pool->ReleaseAll();
        }
    }

    List GetActiveList() const {
        List items;
        for (const auto& [id, pool] : poolDict) {
            AppendMissing(items, pool->ActiveList());
        }
        return items;
    }
    List GetAllItems() const {
        List items;
        for (const auto& [id, pool] : poolDict) {
            AppendMissing(items, pool->ActiveList());
            AppendMissing(items, pool->InactiveList());
        }
        return items;
    }
    // Null when no pool has an item on that node.
    T* FindComponent(const Engine::Node& node) const {
        for (const auto& [id, pool] : poolDict) {
            if (T* item = pool->FindComponent(node)) return item;
        }
        return nullptr;
    }

private:
    static int32_t IdOf(const T& component) { return component.GetNode().InstanceId(); }
    static void AppendMissing(List& into, const List& items) {
        for (const auto& item : items) {
            if (std::ranges::find(into, item) == into.end()) into.push_back(item);
        }
    }

    int _initialNumber = 0;
    // From the node of each item that Spawn handed out to the node of its template.
    std::unordered_map<int32_t, int32_t> _idOfAllClones;
};

}  // namespace Quendel
