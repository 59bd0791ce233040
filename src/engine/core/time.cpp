/*
 * Keeps the game's clock in one shared State. Advance sets the frame's lengths and adds them to
 * the totals, and the readers return what it left, so frame lengths hold still until the next
 * Advance. A new scale likewise counts only from then on.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/immortal.h"

namespace Engine::Time {
namespace {

// A hitch must not make the game leap.
constexpr double kLongestScaledFrame = 1.0 / 3;
constexpr float kSmoothing = 0.2f;

struct State {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 1.0f / 60;
    double scaled = 0;
    double unscaled = 0;
    int64_t frames = 0;
};

[[gnu::hot]] State& TheState() {
    return Immortal<State>();
}

}  // namespace

[[gnu::hot]] float Delta() {
    return TheState().delta;
}

[[gnu::hot]] float UnscaledDelta() {
    return TheState().unscaledDelta;
}

float SmoothDelta() {
    return TheState().smoothDelta;
}

double Scaled() {
    return TheState().scaled;
}

double Unscaled() {
    return TheState().unscaled;
}

int64_t PoseCount(float perSecond) {
    return int64_t(std::floor(TheState().unscaled * double(perSecond)));
}

int64_t FrameCount() {
    return TheState().frames;
}

float Scale() {
    return TheState().scale;
}

void SetScale(float scale) {
    // With 0 as the first argument, max also turns NaN into 0.
    TheState().scale = std::max(0.0f, scale);
}

[[gnu::hot]] void Advance(double seconds) {
    State& state = TheState();
    // The cap comes before the scale: a 2 s hitch at scale 2 advances scaled time by 2/3 s,
    // unscaled time by 2 s.
    const double scaled = std::min(seconds, kLongestScaledFrame) * state.scale;
    state.delta = float(scaled);
    state.unscaledDelta = float(seconds);
    // Frames without scaled time are left out, or a long stop would pull the average towards 0.
    if (scaled > 0) state.smoothDelta += (state.delta - state.smoothDelta) * kSmoothing;
    state.scaled += scaled;
    state.unscaled += seconds;
    ++state.frames;
}

void SkipPause(double seconds) {
    TheState().unscaled += seconds;
}

}  // namespace Engine::Time
