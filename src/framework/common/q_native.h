// What the framework asks of the device itself.
#pragma once

#include <cstdint>

#include "engine/core/clock.h"

namespace Quendel::QNative {

// Whole seconds, on a clock that runs on while the game is closed.
inline int64_t getSecondsSinceBoot() {
    return static_cast<int64_t>(Engine::Clock::SecondsSinceBoot());
}

}  // namespace Quendel::QNative
