// Recycles copies of one template component, the most recently released first. Items that are destroyed behind its
// back are forgotten.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/prefab.h"
#include "framework/common/timers/timer_events_in_scene.h"

namespace Quendel {

template <class T>
class CustomPool : public Engine::Object {
public:
    using List = std::vector<Engine::Ref<T>>;

    // Not usable until SetUp.
    CustomPool() = default;
    CustomPool(T& prefab, int initialCount, Engine::Node* parent, std::string name = {}, bool autoRelocate = true) {
        SetUp(prefab, initialCount, parent, std::move(name), autoRelocate);
    }
    // Throws when the node has no T.
    CustomPool(Engine::Node& prefab, int initialCount, Engine::Node* parent, std::string name = {},
               bool autoRelocate = true)
        : CustomPool(*Engine::Ref<T>(prefab.Get<T>()), initialCount, parent, std::move(name), autoRelocate) {}

    // The template is a prototype, or a live node that a prefab made; a live one joins the pool and is spawned first.
    // With no parent the pool makes its own. Only the first call counts.
    void SetUp(T& prefab, int initialCount, Engine::Node* parent, std::string name = {}, bool autoRelocate = true);

    Engine::Event<T&> onSpawn;
    bool pushToLastSibling = false;
    // When exactly this many items are out, the oldest is reused. 0 is no cap.
    int limitNumber = 0;

    Engine::Ref<T> Prefab() const { return _prefab; }
    Engine::Ref<Engine::Node> Parent() const { return _parent; }
    const std::string& Name() const { return _name; }
    // These two apply to later copies only.
    void SetParent(Engine::Node* parent) { _parent = parent; }
    void SetName(std::string name) { _name = std::move(name); }

    // Oldest first. Copy a list before a loop that spawns or releases.
    List& ActiveList() { return Pruned(_active); }
    List& InactiveList() { return Pruned(_inactive); }

    // A reused item keeps its state, apart from its position and its active flag.
    T& Spawn() { return Spawn(Engine::Vec3(0), false); }
    T& Spawn(const Engine::Node& point) { return Spawn(point.Position(), true); }
    T& Spawn(Engine::Vec3 position, bool isWorldPosition, bool* reused = nullptr);

    // Makes `count` more copies, unless that many are waiting already.
    void Prepare(int count);
    // Adopts items that were made elsewhere.
    void AddOutsider(T& item);
    void AddOutsiders(const List& items);

    // An item that is not out is ignored.
    void Release(T& item) { Release(item.GetNode()); }
    void Release(Engine::Node& node);
    // `target` is an item or its node. A later timed (or conditional) release of it replaces the pending one.
    template <class Target>
    void Release(Target& target, float delay);
    template <class Target>
    void Release(Target& target, ConditionalDelegate condition);
    void ReleaseAll();
    // Takes back the items that other code has switched off; true when there were any.
    bool RelocateInactive();

    void Destroy(T& item);
    void DestroyAll();

    // These give null when there is no such item.
    T* FindFromActive(const T& item) const { return FindOn(_active, item.GetNode()); }
    T* FindFromInactive(const T& item) const { return FindOn(_inactive, item.GetNode()); }
    T* FindComponent(const Engine::Node& node) const {
        T* item = FindOn(_active, node);
        return item != nullptr ? item : FindOn(_inactive, node);
    }
    T* GetFromActive(int index) {
        return index >= 0 && index < std::ssize(ActiveList()) ? _active[size_t(index)].Get() : nullptr;
    }

    // Moves the item to the end of the active or the inactive list, and switches it to match.
    void Active(T& item, bool active);

private:
    static List& Pruned(List& list) {
        std::erase(list, Engine::Ref<T>());
        return list;
    }
    static T* FindOn(const List& list, const Engine::Node& node) {
        const auto found =
            std::ranges::find_if(list, [&](const auto& item) { return item && &item->GetNode() == &node; });
        return found != list.end() ? found->Get() : nullptr;
    }

    void AddCopy(const std::string& name);
    template <class Target>
    auto ReleaserOf(Target& target) {
        return [pool = Engine::Ref(this), target = Engine::Ref(target)](auto...) {
            if (pool && target) pool->Release(*target);
        };
    }

    Engine::Ref<T> _prefab;
    Engine::Ref<Engine::Node> _parent;
    std::string _name;
    bool _autoRelocate = true;
    bool _initialized = false;
    List _active;
    List _inactive;
};

template <class T>
void CustomPool<T>::SetUp(T& prefab, int initialCount, Engine::Node* parent, std::string name, bool autoRelocate) {
    if (std::exchange(_initialized, true)) return;
    Engine::Node& original = prefab.GetNode();
    _prefab = prefab;
    _name = name.empty() ? std::string(original.Name()) : std::move(name);
    _parent = parent != nullptr ? parent : &Engine::Node::Create("Pool_" + _name);
    _autoRelocate = autoRelocate;

    Prepare(initialCount);
    if (original.IsPrototype()) return;
    original.SetParent(_parent.Get());
    original.SetAsLastSibling();
    Active(prefab, false);
}

template <class T>
T& CustomPool<T>::Spawn(Engine::Vec3 position, bool isWorldPosition, bool* reused) {
    if (limitNumber > 0 && std::ssize(ActiveList()) == limitNumber) {
        _inactive.push_back(_active.front());
        _active.erase(_active.begin());
    }
    if (InactiveList().empty() && _autoRelocate) RelocateInactive();
    if (reused != nullptr) *reused = !_inactive.empty();
    if (_inactive.empty()) AddCopy(_name);

    T& item = *_inactive.back();
    Engine::Node& node = item.GetNode();
    isWorldPosition ? node.SetPosition(position) : node.SetLocalPosition(position);
    Active(item, true);
    onSpawn.Raise(item);
    if (pushToLastSibling) node.SetAsLastSibling();
    return item;
}

template <class T>
void CustomPool<T>::Prepare(int count) {
    if (std::ssize(InactiveList()) >= count) return;
    for (int i = 0; i < count; ++i) {
        AddCopy(_prefab->GetNode().Name());
    }
}

template <class T>
void CustomPool<T>::AddOutsider(T& item) {
    Engine::Node& node = item.GetNode();
    if (FindComponent(node) != nullptr) return;
    (node.IsActive() ? _active : _inactive).emplace_back(item);
    node.SetParent(_parent.Get());
}

template <class T>
void CustomPool<T>::AddOutsiders(const List& items) {
    for (const auto& item : List(items.rbegin(), items.rend())) {
        if (item) AddOutsider(*item);
    }
}

template <class T>
void CustomPool<T>::Release(Engine::Node& node) {
    if (T* item = FindOn(_active, node)) Active(*item, false);
}

template <class T>
template <class Target>
void CustomPool<T>::Release(Target& target, float delay) {
    auto countdown = std::make_shared<CountdownEvent>(target.InstanceId());
    countdown->waitTime = delay;
    countdown->onTimeOut = ReleaserOf(target);
    TimerEventsInScene::Instance().WaitForSeconds(std::move(countdown));
}

template <class T>
template <class Target>
void CustomPool<T>::Release(Target& target, ConditionalDelegate condition) {
    auto event = std::make_shared<ConditionEvent>(target.InstanceId());
    // The condition usually looks at the target, so it is not asked once that is gone.
    event->triggerCondition = [target = Engine::Ref(target), condition = std::move(condition)] {
        return !target || condition();
    };
    event->onTrigger = ReleaserOf(target);
    TimerEventsInScene::Instance().WaitForCondition(std::move(event));
}

template <class T>
void CustomPool<T>::ReleaseAll() {
    for (const auto& item : List(_active)) {
        if (item) Release(*item);
    }
}

template <class T>
bool CustomPool<T>::RelocateInactive() {
    bool relocated = false;
    for (const auto& item : List(_active.rbegin(), _active.rend())) {
        if (!item || item->GetNode().IsActive()) continue;
        Active(*item, false);
        relocated = true;
    }
    return relocated;
}

template <class T>
void CustomPool<T>::Destroy(T& item) {
    const Engine::Ref<T> target(item);
    if (std::erase(_active, target) + std::erase(_inactive, target) > 0) item.GetNode().Destroy();
}

template <class T>
void CustomPool<T>::DestroyAll() {
    for (List* list : {&ActiveList(), &InactiveList()}) {
        for (const auto& item : std::exchange(*list, {})) {
            item->GetNode().Destroy();
        }
    }
}

template <class T>
void CustomPool<T>::Active(T& item, bool active) {
    std::erase(_active, Engine::Ref<T>(item));
    std::erase(_inactive, Engine::Ref<T>(item));
    (active ? _active : _inactive).emplace_back(item);
    item.GetNode().SetActive(active);
}

template <class T>
void CustomPool<T>::AddCopy(const std::string& name) {
    T& copy = Engine::Instantiate(*_prefab, _parent.Get(), Engine::Activation::Inactive);
    copy.GetNode().SetName(name);
    _inactive.emplace_back(copy);
}

}  // namespace Quendel
