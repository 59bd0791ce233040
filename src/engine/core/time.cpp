#include "engine/core/time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

// A hitch must not make the game leap.
constexpr double kLongestScaledFrame = 1.0 / 3;
constexpr float kSmoothing = 0.2f;

struct {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 1.0f / 60;
    double scaled = 0;
    double unscaled = 0;
    int64_t frames = 0;
} state;

}  // namespace

float Delta() {
    return state.delta;
}

float UnscaledDelta() {
    return state.unscaledDelta;
}

float SmoothDelta() {
    return state.smoothDelta;
}

double Scaled() {
    return state.scaled;
}

double Unscaled() {
    return state.unscaled;
}

int64_t FrameCount() {
    return state.frames;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = std::max(0.0f, scale);
}

void Advance(double seconds) {
    const double scaled = std::min(seconds, kLongestScaledFrame) * state.scale;
    state.delta = float(scaled);
    state.unscaledDelta = float(seconds);
    if (scaled > 0) state.smoothDelta += (state.delta - state.smoothDelta) * kSmoothing;
    state.scaled += scaled;
    state.unscaled += seconds;
    ++state.frames;
}

void SkipPause(double seconds) {
    state.unscaled += seconds;
}

}  // namespace Engine::Time
