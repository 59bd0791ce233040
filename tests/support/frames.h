// Runs the frame loop at sixty frames a second of virtual time.
#pragma once

#include <cmath>
#include <functional>

#include "engine/runtime.h"

namespace Testing {

inline constexpr double kFrame = 1.0 / 60;

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
        Engine::Runtime::RunFrame(kFrame);
    }
}

inline void RunSeconds(double seconds) {
    RunFrames(int(std::lround(seconds / kFrame)));
}

// False when the condition has not come true within `seconds`.
inline bool RunUntil(const std::function<bool()>& condition, double seconds = 30) {
    for (double elapsed = 0; elapsed < seconds && !condition(); elapsed += kFrame) {
        RunFrames();
    }
    return condition();
}

}  // namespace Testing
