// A dynamic_cast from a component that remembers, for each type of component, where the cast lands. The scene's walks
// ask the same few types the same questions every frame, and a cast that walks the class tree is most of their cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
namespace Detail {

// From a component's type to a number that is worked out once for it.
class TypeTable {
public:
    template <class Compute>
    std::ptrdiff_t Find(const std::type_info& type, Compute compute) {
        if (2 * (_used + 1) > _slots.size()) Grow();
        const size_t mask = _slots.size() - 1;
        for (size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
            Slot& slot = _slots[i];
            if (slot.type == &type) return slot.offset;
            if (slot.type == nullptr) {
                slot = {&type, compute()};
                ++_used;
                return slot.offset;
            }
        }
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };

    static size_t Hash(const std::type_info& type) {
        return size_t((uint64_t(reinterpret_cast<uintptr_t>(&type)) * 0x9E3779B97F4A7C15ull) >> 32);
    }
    void Grow();

    std::vector<Slot> _slots;
    size_t _used = 0;
};

}  // namespace Detail

// As dynamic_cast<T*>(component), null for null.
template <class T>
T* ComponentCast(Component* component) {
    using Target = std::remove_const_t<T>;
    if (component == nullptr) return nullptr;
    // The distance of the cast's result from the component, which never changes for one type, since the part that the
    // cast finds is always in the same place in it.
    constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
    thread_local Detail::TypeTable table;
    char* const base = reinterpret_cast<char*>(component);
    const std::ptrdiff_t offset = table.Find(typeid(*component), [component, base] {
        auto* const cast = dynamic_cast<Target*>(component);
        return cast != nullptr ? reinterpret_cast<char*>(cast) - base : kNoCast;
    });
    return offset == kNoCast ? nullptr : reinterpret_cast<Target*>(base + offset);
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace Engine
