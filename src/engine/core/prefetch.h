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

// Asks for a line that is about to be written, to be held ready for the write: a store to a line that the cache does
// not hold waits for it, and enough such stores stop all that comes after them.
[[gnu::always_inline]] inline void PrefetchForWrite(const void* place) {
#if defined(__x86_64__) || defined(__i386__)
    // The compiler turns a write hint into a plain read unless it may count on the instruction, which processors
    // without it take as no operation.
    asm volatile("prefetchw %0" : : "m"(*static_cast<const char*>(place)));
#else
    __builtin_prefetch(place, 1);
#endif
}

}  // namespace Engine
