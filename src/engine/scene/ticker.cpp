/*
 * Keeps a list of components for each tick and calls their hooks from it. Enlist fills the lists,
 * and flags on the component tell it which ones to skip. Each frame pass runs the pending starts
 * first, then its own hook, then drops the entries that no longer need it. Pause, focus and quit
 * bypass the lists and go to the components that the scenes find.
 */
#include "engine/scene/ticker.h"

#include <array>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

struct Lists {
    std::array<std::vector<Ref<Component>>, 4> byTick;
};

}  // namespace

void Ticker::Enlist(Component& component) {
    for (size_t tick = 0; tick < Component::kTickCount; ++tick) {
        if (component._ignores[tick] || component._listed[tick]) continue;
        component._listed[tick] = true;
        Immortal<Lists>().byTick[tick].emplace_back(component);
    }
}

[[gnu::hot]] void Ticker::RunStarts() {
    auto& list = Immortal<Lists>().byTick[Component::kStart];
    // A start hook can wake further components; they start in this same pass.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component == nullptr) continue;
        component->_listed[Component::kStart] = false;
        if (!component->_awake) continue;
        // Set before the hook, so that an Enlist from inside it queues no second start; Run also
        // takes it as the sign that the component has started.
        component->_ignores[Component::kStart] = true;
        Log::Guarded([component] { component->OnStart(); });
    }
    list.clear();
}

[[gnu::hot]] void Ticker::RunFixedUpdates() {
    Run(Component::kFixed, &Component::OnFixedUpdate);
}

[[gnu::hot]] void Ticker::RunUpdates() {
    Run(Component::kUpdate, &Component::OnUpdate);
}

[[gnu::hot]] void Ticker::RunLateUpdates() {
    Run(Component::kLate, &Component::OnLateUpdate);
}

[[gnu::hot]] void Ticker::Run(Component::Tick tick, void (Component::*hook)()) {
    RunStarts();
    auto& list = Immortal<Lists>().byTick[tick];
    // The count is taken once, so what a hook enlists here waits for the next pass, after its
    // start.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component == nullptr || !component->_awake || !component->_ignores[Component::kStart]) continue;
        Log::Guarded([=] { (component->*hook)(); });
    }
    // Clearing the flag along with the entry lets a later Enlist add the component again.
    std::erase_if(list, [tick](const Ref<Component>& component) {
        if (!component) return true;
        component->_listed[tick] = component->_awake && !component->_ignores[tick];
        return !component->_listed[tick];
    });
}

template <class Hook>
void Ticker::Broadcast(Hook hook) {
    const std::vector<Component*> all = Scenes::FindAll<Component>();
    // Held as Refs, since a hook can destroy components further on; those are then skipped.
    for (const Ref<Component>& component : std::vector<Ref<Component>>(all.begin(), all.end())) {
        if (component && component->_created) Log::Guarded([&] { hook(*component); });
    }
}

void Ticker::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Ticker::SendFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void Ticker::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

}  // namespace Engine
