// Asks for memory to be brought into the cache ahead of its use, for passes over many objects that would otherwise wait
// on each one in turn. A hint only: the address may be stale, since nothing is read through it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

inline void Prefetch(const void* place, size_t bytes) {
    constexpr uintptr_t kLine = 64;
    const auto first = reinterpret_cast<uintptr_t>(place);
    for (uintptr_t line = first; line < first + bytes; line += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

}  // namespace Engine
