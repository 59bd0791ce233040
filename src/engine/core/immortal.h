// Process-wide state that is made on first use and never destroyed, so that the order of static destructors cannot
// matter.
#pragma once

namespace Engine {

// Give it a type private to the calling file: there is one instance for each type.
template <class State>
State& Immortal() {
    static State* const state = new State();
    return *state;
}

}  // namespace Engine
