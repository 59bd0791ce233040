// The stereo signal that every stage of the synthesiser works on.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace Sounds {

constexpr int kSampleRate = 44100;
constexpr float kPi = std::numbers::pi_v<float>;

struct Frame {
    float left = 0;
    float right = 0;
};

using Samples = std::vector<Frame>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

inline float GainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

// Rises from 0 to 1 with no corner at either end, which is what keeps a fade from clicking.
inline float SmoothRise(float progress) {
    if (progress >= 1) return 1;
    return progress <= 0 ? 0 : 0.5f - 0.5f * std::cos(kPi * progress);
}

}  // namespace Sounds
