// Where a WAVE file keeps its samples, and in what format.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>

#include "engine/audio/audio_clip.h"

namespace Engine {

struct WaveLayout {
    // None unless the stream holds a whole 16-bit mono or stereo file.
    static std::optional<WaveLayout> Read(std::istream& in);

    AudioFormat format;
    std::streamoff start = 0;
    size_t sampleCount = 0;
};

}  // namespace Engine
