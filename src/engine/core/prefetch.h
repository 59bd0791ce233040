// Asks for memory to be brought into the cache ahead of its use, for passes over many objects that would otherwise wait
// on each one in turn. A hint only: the address may be stale, since nothing is read through it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

inline void Prefetch(const void* place, size_t bytes) {
    constexpr uintptr_t kLine = 64;
    // From the line that holds the first byte, so that a range that begins inside a line gets its last line too.
    const auto start = reinterpret_cast<uintptr_t>(place);
    for (uintptr_t line = start & ~(kLine - 1); line < start + bytes; line += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

}  // namespace Engine
