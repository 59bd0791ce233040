// Process-wide state that is made on first use and never destroyed by the static destructors, so that their order
// cannot matter.
#pragma once

#include <atomic>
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

}  // namespace Detail

// The state of this run of the game. Give it a type private to the calling file: there is one instance for each type.
// A program that runs the game more than once in a process (the tests) begins a new run with Runtime::Reset, and
// each state is then made afresh on its next use.
template <class State>
State& Immortal() {
    struct Held {
        State* state = new State();
        int run = Detail::run.load(std::memory_order_relaxed);
    };
    static Held held;
    if (const int run = Detail::run.load(std::memory_order_relaxed); held.run != run) [[unlikely]] {
        held.run = run;
        Detail::Retire(std::exchange(held.state, new State()));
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
