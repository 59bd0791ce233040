/*
 * Keeps the listeners in a shared vector that is replaced rather than edited: adding and removing
 * build a new one through Rewrite, so a raise in progress goes on over its own snapshot.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace Engine {

void EventBase::Remove(ListenerId id) {
    Rewrite([id](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveAll(const Object* owner) {
    Rewrite([owner](const Listener& listener) { return listener.owner == owner->GetHandle(); });
}

size_t EventBase::Count() const {
    return _listeners ? size_t(std::ranges::count_if(*_listeners, &Listener::IsAlive)) : 0;
}

ListenerId EventBase::Insert(const Object* owner, MethodKey method, std::shared_ptr<const void> callback) {
    static uint64_t lastId = 0;
    const Handle handle = owner != nullptr ? owner->GetHandle() : Handle{};
    // Callbacks added without a member function carry the default key and skip this check, so
    // adding one twice gives two listeners.
    if (_listeners && method != MethodKey{}) {
        for (const Listener& listener : *_listeners) {
            if (listener.owner == handle && listener.method == method) return listener.id;
        }
    }
    const ListenerId id{++lastId};
    // Nothing is dropped on request here, but Rewrite still sheds listeners whose owner is gone,
    // and it has reserved room for this one more.
    Rewrite([](const Listener&) { return false; }).push_back({id, handle, method, std::move(callback)});
    return id;
}

void EventBase::Erase(const Object* owner, MethodKey method) {
    Rewrite(
        [&](const Listener& listener) { return listener.owner == owner->GetHandle() && listener.method == method; });
}

std::vector<EventBase::Listener>& EventBase::Rewrite(const std::function<bool(const Listener&)>& drop) {
    auto kept = std::make_shared<std::vector<Listener>>();
    if (_listeners) {
        kept->reserve(_listeners->size() + 1);
        for (const Listener& listener : *_listeners) {
            if (listener.IsAlive() && !drop(listener)) kept->push_back(listener);
        }
    }
    _listeners = kept;
    return *kept;
}

}  // namespace Engine
