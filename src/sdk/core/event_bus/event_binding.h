// A subscriber of an event bus: one list of handlers that take the event, and one of handlers that take nothing.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/event.h"

namespace Nobrin {

template <class T>
class IEventBinding {
public:
    virtual ~IEventBinding() = default;

    // Either list may be assigned to.
    virtual Engine::Event<const T&>& OnEvent() = 0;
    virtual Engine::Event<>& OnEventNoArgs() = 0;
};

// A binding that is destroyed leaves its bus.
template <class T>
class EventBinding final : public Engine::Object, public IEventBinding<T> {
public:
    // This and Add take what Engine::Event::Add takes: `(this, &Class::OnThing)`, `(owner, lambda)` or `(lambda)`.
    template <class... Handler>
    explicit EventBinding(Handler... handler) {
        Add(std::move(handler)...);
        // An empty list is reported as a failure, so the unused one gets a handler that does nothing.
        if (_onEvent.IsEmpty()) _onEvent.Add([](const T&) {});
        if (_onEventNoArgs.IsEmpty()) _onEventNoArgs.Add([] {});
    }

    template <class Owner, class Handler>
    Engine::ListenerId Add(Owner* owner, Handler handler) {
        return ListFor<Owner, Handler>().Add(owner, std::move(handler));
    }
    template <class Handler>
    Engine::ListenerId Add(Handler handler) {
        return ListFor<void, Handler>().Add(std::move(handler));
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        ListFor<Owner, Method>().Remove(owner, method);
    }
    void Remove(Engine::ListenerId id) {
        _onEvent.Remove(id);
        _onEventNoArgs.Remove(id);
    }

    Engine::Event<const T&>& OnEvent() override { return _onEvent; }
    Engine::Event<>& OnEventNoArgs() override { return _onEventNoArgs; }

private:
    template <class Owner, class Handler>
    static constexpr bool TakesNothing() {
        if constexpr (std::is_member_pointer_v<Handler>) {
            return std::is_invocable_v<Handler, Owner*>;
        } else {
            return std::is_invocable_v<Handler>;
        }
    }

    template <class Owner, class Handler>
    auto& ListFor() {
        if constexpr (TakesNothing<Owner, Handler>()) {
            return _onEventNoArgs;
        } else {
            return _onEvent;
        }
    }

    Engine::Event<const T&> _onEvent;
    Engine::Event<> _onEventNoArgs;
};

}  // namespace Nobrin
