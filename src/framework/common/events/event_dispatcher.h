// The process-wide hub for typed events. A listener takes `const T&`, or `T&` to write a result into the event, and is
// dropped when its owner is destroyed. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/immortal.h"
#include "framework/common/events/base_event.h"
#include "framework/common/events/stored_event.h"

namespace Quendel {

class EventDispatcher {
public:
    template <class T>
    using EventDelegate = std::function<void(T&)>;

    // `AddListener(this, &Hud::OnCurrencyChanged)`. Adding the same object and member function again changes nothing.
    template <class Owner, class Class, class Arg>
    static Engine::ListenerId AddListener(Owner* owner, void (Class::*method)(Arg)) {
        return Listeners<std::remove_cvref_t<Arg>>().Add(owner, method);
    }
    // `AddListener<LevelChangedEvent>(this, [this](const auto&) { Refresh(); })`
    template <class T>
    static Engine::ListenerId AddListener(const Engine::Object* owner, EventDelegate<T> listener) {
        return Listeners<T>().Add(owner, std::move(listener));
    }
    // The listener lasts until it is removed by its id.
    template <class T>
    static Engine::ListenerId AddListener(EventDelegate<T> listener) {
        return Listeners<T>().Add(std::move(listener));
    }

    template <class Class, class Arg>
    static void RemoveListener(const Engine::Object* owner, void (Class::*method)(Arg)) {
        Listeners<std::remove_cvref_t<Arg>>().Remove(owner, method);
    }
    template <class T>
    static void RemoveListener(Engine::ListenerId id) {
        Listeners<T>().Remove(id);
    }
    // Every listener for T that `owner` has added.
    template <class T>
    static void RemoveListener(const Engine::Object* owner) {
        Listeners<T>().RemoveAll(owner);
    }

    // Calls the listeners of the event's actual type, in the order they were added. One that throws stops the later
    // ones, and the exception reaches the raiser.
    template <class T>
    static void Raise(T&& event) {
        if constexpr (std::is_const_v<std::remove_reference_t<T>>) {
            Raise(std::remove_cvref_t<T>(event));
        } else {
            Deliver(typeid(event), EventAddress(event));
        }
    }

    // Raises the event (a value or a shared_ptr) after that much scaled time, unless another debounced raise of the
    // same type comes first.
    template <class T>
    static void RaiseDeBounce(T event, float seconds) {
        Debounce(StoredEvent(std::move(event)), seconds);
    }

    // How many listeners there are, of all types.
    static int DelegateLookupCount();

private:
    friend class StoredEvent;

    using Raiser = void (*)(const Engine::EventBase& listeners, void* event);

    template <class T>
    static Engine::Event<T&>& Listeners() {
        using Typed = Engine::Event<T&>;
        struct Channel {
            Channel() {
                AddChannel(typeid(T), listeners, [](const Engine::EventBase& erased, void* event) {
                    static_cast<const Typed&>(erased).Raise(*static_cast<T*>(event));
                });
            }
            Typed listeners;
        };
        return Engine::Immortal<Channel>().listeners;
    }

    static void AddChannel(std::type_index type, const Engine::EventBase& listeners, Raiser raise);
    static void Deliver(std::type_index type, void* event);
    static void Debounce(StoredEvent event, float seconds);
};

}  // namespace Quendel
