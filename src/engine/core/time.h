// Frame time, in seconds. Scaled time follows the time scale and stands still at 0; unscaled time does not.
#pragma once

#include <cstdint>

namespace Engine::Time {

inline constexpr float kFixedDelta = 0.02f;

// The length of this frame.
float Delta();
float UnscaledDelta();
// A running average of Delta(); never 0.
float SmoothDelta();

// Time since the start, as of this frame. The unscaled total includes time spent paused.
double Scaled();
double Unscaled();
int64_t FrameCount();
// How many poses at `perSecond` have fallen due since the start. What poses at a rate of its own, not in every frame,
// poses when this changes, so that all that pose at one rate, or at rates that are multiples of one another, change
// in the same frames and a screen shows them together rather than one after the other.
int64_t PoseCount(float perSecond);

float Scale();
void SetScale(float scale);

// For the frame loop: begins a frame of that length, and accounts for a pause.
void Advance(double seconds);
void SkipPause(double seconds);

}  // namespace Engine::Time
