// Process-wide state that is made on first use and never destroyed by the static destructors, so that their order
// cannot matter.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {

// Counts the runs of the game in this process; see Runtime::Reset.
inline std::atomic<int> run{0};

// The states of earlier runs are kept, never destroyed: what they hold may still be reached by what outlives its run,
// and their destructors would meet the new run's states.
inline void Retire(void* state) {
    static auto* const retired = new std::vector<void*>();
    retired->push_back(state);
}

// Where the states are made: in one stretch kept for them, so that a frame, which reads a little of many of them, finds
// them on a few pages rather than each on a page of its own among all else on the heap. Each begins a cache line, so
// that which of its fields share a line, or lie across two, is fixed by its own layout and not by the states made
// before it. Past the stretch's end, and where a state asks for more alignment than the stretch's own start has, they
// come from the heap.
inline void* StateMemory(size_t bytes, size_t alignment) {
    constexpr size_t kLine = 64;
    constexpr size_t kPage = 4096;
    constexpr size_t kStretch = size_t(64) << 10;
    alignas(kPage) static std::byte stretch[kStretch];
    static std::atomic<size_t> used{0};
    if (alignment > kPage) return ::operator new(bytes, std::align_val_t(alignment));
    alignment = std::max(alignment, kLine);
    size_t start = used.load(std::memory_order_relaxed);
    while (true) {
        const size_t aligned = (start + alignment - 1) & ~(alignment - 1);
        if (aligned + bytes > kStretch) return ::operator new(bytes, std::align_val_t(alignment));
        if (used.compare_exchange_weak(start, aligned + bytes, std::memory_order_relaxed)) return stretch + aligned;
    }
}

}  // namespace Detail

// The state of this run of the game. Give it a type private to the calling file: there is one instance for each type.
// A program that runs the game more than once in a process (the tests) begins a new run with Runtime::Reset, and
// each state is then made afresh on its next use.
template <class State>
[[gnu::hot]] State& Immortal() {
    struct Held {
        static State* Make() { return new (Detail::StateMemory(sizeof(State), alignof(State))) State(); }

        State* state = Make();
        int run = Detail::run.load(std::memory_order_relaxed);
    };
    static Held held;
    if (const int run = Detail::run.load(std::memory_order_relaxed); held.run != run) [[unlikely]] {
        held.run = run;
        Detail::Retire(std::exchange(held.state, Held::Make()));
    }
    return *held.state;
}

// What outlives every run of the process: the identities of objects, and caches of what never changes (type names,
// glyphs, the texture sheet, prefabs and their prototypes).
// Read inline: the table of live objects is asked about many times in every frame.
template <class State>
[[gnu::always_inline]] inline State& Permanent() {
    static State* const state = new State();
    return *state;
}

}  // namespace Engine
