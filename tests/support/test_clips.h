// Audio clips made on the spot.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Testing {

inline constexpr float kClipLevel = 0.25f;

// A stereo clip that holds kClipLevel throughout, so that a mix of such clips is easy to predict.
inline Engine::AudioClip SteadyClip(std::string name, double seconds) {
    const Engine::AudioFormat format = {.channels = 2};
    const auto count = size_t(seconds * format.sampleRate) * 2;
    return {std::move(name), format, std::vector<int16_t>(count, int16_t(kClipLevel * 32768))};
}

}  // namespace Testing
