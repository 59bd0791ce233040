// An event of any type that is kept, whole, to be raised later.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace Quendel {

// The address of the whole event, when `event` may be only a base of it.
template <class T>
void* EventAddress(T& event) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<void*>(&event);
    } else {
        return &event;
    }
}

class StoredEvent {
public:
    template <class T>
    explicit StoredEvent(T event) : StoredEvent(std::make_shared<T>(std::move(event))) {}
    // Shares the event, which may be of a class derived from T.
    template <class T>
    explicit StoredEvent(std::shared_ptr<T> event) : StoredEvent(event, *event) {}

    std::type_index Type() const { return _type; }
    void Raise() const;

private:
    template <class T>
    StoredEvent(const std::shared_ptr<T>& owner, T& event) : _type(typeid(event)), _event(owner, EventAddress(event)) {}

    std::type_index _type;
    std::shared_ptr<void> _event;
};

}  // namespace Quendel
