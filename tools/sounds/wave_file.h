// Writes a signal as a 16-bit stereo WAVE file.
#pragma once

#include <filesystem>

#include "samples.h"

namespace Sounds {

void WriteWaveFile(const std::filesystem::path& file, const Samples& samples);

}  // namespace Sounds
