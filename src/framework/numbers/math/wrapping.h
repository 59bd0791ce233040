// Bringing values and indices back into a range. Note the order of the limits: `max` comes before `min`.
#pragma once

#include <cstdint>

namespace Dravik::Math {

enum class WrapMode : int32_t { Oblivion = 0, Clamp = 1, Loop = 2, PingPong = 3 };

float Repeat(float value, float length);
float PingPong(float t, float length);

// Into [0, max). The integer forms throw std::domain_error for a `max` of 0.
int32_t Wrap(int32_t value, int32_t max);
int64_t Wrap(int64_t value, int64_t max);
float Wrap(float value, float max);
double Wrap(double value, double max);

// Into [min, max); `min` when the range is empty.
int32_t Wrap(int32_t value, int32_t max, int32_t min);
int64_t Wrap(int64_t value, int64_t max, int64_t min);
float Wrap(float value, float max, float min);
double Wrap(double value, double max, double min);

// An index into `max` elements.
int32_t WrapIndex(WrapMode mode, int32_t value, int32_t max);
// `Clamp` and `PingPong` reach `max`.
int32_t Wrap(WrapMode mode, int32_t value, int32_t max, int32_t min);
// `Clamp` and `PingPong` stop at `max` - 1, and `PingPong` moves in whole steps.
float Wrap(WrapMode mode, float value, float max, float min);

}  // namespace Dravik::Math
