// A list of listeners. It is raised over a snapshot, may be re-entered, and skips listeners whose owner is gone.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

enum class ListenerId : uint64_t { None = 0 };

// The part of an event that does not depend on its arguments.
class EventBase {
public:
    void Remove(ListenerId id);
    void RemoveAll(const Object* owner);
    void Clear() { _listeners.reset(); }
    // Counts only listeners that would be called.
    size_t Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    using MethodKey = std::array<std::byte, sizeof(void (Object::*)())>;

    struct Listener {
        ListenerId id;
        Handle owner;
        MethodKey method;
        std::shared_ptr<const void> callback;

        bool IsAlive() const { return owner == Handle{} || owner.IsAlive(); }
    };
    using Snapshot = std::shared_ptr<const std::vector<Listener>>;

    ListenerId Insert(const Object* owner, MethodKey method, std::shared_ptr<const void> callback);
    void Erase(const Object* owner, MethodKey method);
    Snapshot TakeSnapshot() const { return _listeners; }

private:
    // Replaces the list, leaving any snapshot in use as it was.
    std::vector<Listener>& Rewrite(const std::function<bool(const Listener&)>& drop);

    Snapshot _listeners;
};

template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;
    using EventBase::Remove;

    // `Add(this, &Panel::OnClosed)`. Adding the same object and member function again changes nothing.
    template <class Owner, class Method, class Class>
    ListenerId Add(Owner* owner, Method Class::* method) {
        return Insert(owner, std::bit_cast<MethodKey>(method),
                      std::make_shared<Callback>([owner, method](Args... args) { (owner->*method)(args...); }));
    }
    // The callback lasts as long as `owner`, so it may capture it as a plain pointer.
    ListenerId Add(const Object* owner, Callback callback) {
        return callback ? Insert(owner, {}, std::make_shared<Callback>(std::move(callback))) : ListenerId::None;
    }
    // The callback lasts until it is removed.
    ListenerId Add(Callback callback) { return Add(nullptr, std::move(callback)); }

    template <class Method, class Class>
    void Remove(const Object* owner, Method Class::* method) {
        Erase(owner, std::bit_cast<MethodKey>(method));
    }

    // A listener that throws stops the later ones, and the exception reaches the raiser.
    void Raise(Args... args) const {
        Visit([&](const Callback& callback) { callback(args...); });
    }

    // Hands each listener to `visitor`, for a raiser with its own way of calling them.
    template <class Visitor>
    void Visit(Visitor&& visitor) const {
        const Snapshot listeners = TakeSnapshot();
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (listener.IsAlive()) visitor(*static_cast<const Callback*>(listener.callback.get()));
        }
    }
};

}  // namespace Engine
