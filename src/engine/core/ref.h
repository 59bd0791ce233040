// A reference that may be kept across frames: it is absent once its object is destroyed, and using it then throws.
#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace Engine {

class AbsentRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void ThrowAbsentRef();

// T is an Object, or an interface that an Object implements. A member of this type needs only a declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _handle(HandleOf(object)) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : _object(other.Get()), _handle(other.GetHandle()) {}

    // The object, or null when it is absent.
    T* Get() const noexcept { return _handle.IsAlive() ? _object : nullptr; }
    explicit operator bool() const noexcept { return _handle.IsAlive(); }
    T& operator*() const {
        if (!_handle.IsAlive()) ThrowAbsentRef();
        return *_object;
    }
    T* operator->() const { return &**this; }

    // The same object as another type; absent when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    Handle GetHandle() const { return _handle; }

    // All absent references are equal.
    bool operator==(const Ref& other) const noexcept { return Get() == other.Get(); }

private:
    static Handle HandleOf(T* object) {
        if (object == nullptr) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(object)->GetHandle();
        } else {
            return dynamic_cast<const Object&>(*object).GetHandle();
        }
    }

    T* _object = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

// Wraps a callback so that it does nothing once `owner` is gone: `WhileAlive(this, [this] { Refresh(); })`.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [handle = owner->GetHandle(), callback = std::move(callback)](auto&&... args)
        requires std::invocable<const Callback&, decltype(args)...>
    {
        if (handle.IsAlive()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace Engine
