// The SDK's publish and subscribe bus, one for each event type. A handler that fails is reported, and the raise goes
// on.
#pragma once

#include <algorithm>
#include <concepts>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "sdk/core/event_bus/event_binding.h"
#include "sdk/core/event_bus/events.h"

namespace Nobrin {

template <std::derived_from<IEvent> T>
class EventBus {
public:
    static void Register(EventBinding<T>& binding) {
        std::erase(Bindings(), Binding());
        if (!IsRegistered(binding)) Bindings().emplace_back(binding);
    }
    static void Deregister(EventBinding<T>& binding) { std::erase(Bindings(), Binding(binding)); }

    // A binding that a handler registers is first called by the next raise; one that it deregisters is skipped.
    static void Raise(const T& event) {
        for (const Binding& binding : std::vector(Bindings())) {
            if (!binding || !IsRegistered(binding)) continue;
            Call("event", binding->OnEvent(), event);
            if (binding) Call("no-args event", binding->OnEventNoArgs());
        }
    }

private:
    friend struct TypeEntry;
    using Binding = Engine::Ref<EventBinding<T>>;

    static bool IsRegistered(const Binding& binding) {
        return std::ranges::find(Bindings(), binding) != Bindings().end();
    }

    template <class Handlers, class... Args>
    static void Call(std::string_view kind, const Handlers& handlers, const Args&... args) {
        try {
            if (handlers.IsEmpty()) throw std::logic_error("the binding has no handler left");
            handlers.Raise(args...);
        } catch (...) {
            Engine::Log::Error("Error in {} handler for {}: {}", kind, Engine::ShortTypeName<T>(),
                               Engine::Log::Describe(std::current_exception()));
        }
    }

    static void Clear() {
        Engine::Log::Info("Clearing {} bindings", Engine::ShortTypeName<T>());
        Bindings().clear();
    }

    // One list for each run of the game.
    static std::vector<Binding>& Bindings() {
        struct List {
            std::vector<Binding> bindings;
        };
        return Engine::Immortal<List>().bindings;
    }
};

namespace IEventExtension {

// `Raise(AdClickEvent{.Format = format})`
template <class T>
void Raise(const T& event) {
    EventBus<T>::Raise(event);
}

template <class T>
void Listen(EventBinding<T>& binding) {
    EventBus<T>::Register(binding);
}

template <class T>
void UnListen(EventBinding<T>& binding) {
    EventBus<T>::Deregister(binding);
}

}  // namespace IEventExtension
}  // namespace Nobrin
