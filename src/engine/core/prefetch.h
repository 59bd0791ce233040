// Asks for memory to be brought into the cache ahead of its use, for passes over many objects that would otherwise wait
// on each one in turn. A hint only: the address may be stale, since nothing is read through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Engine {

inline void Prefetch(const void* place, size_t bytes) {
    constexpr uintptr_t kLine = 64;
    // From the line that holds the first byte, so that a range that begins inside a line gets its last line too.
    const auto start = reinterpret_cast<uintptr_t>(place);
    for (uintptr_t line = start & ~(kLine - 1); line < start + bytes; line += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

// The same for a range whose length is known in advance, without a loop: one ask for each line that the range would
// take from its start, and one for its last byte, which is on a line of its own where the range begins inside a line.
template <size_t kBytes>
[[gnu::always_inline]] inline void Prefetch(const void* place) {
    const auto* first = static_cast<const char*>(place);
    [&]<size_t... kLine>(std::index_sequence<kLine...>) {
        (__builtin_prefetch(first + kLine * 64), ...);
    }(std::make_index_sequence<(kBytes + 63) / 64>());
    __builtin_prefetch(first + kBytes - 1);
}

}  // namespace Engine
