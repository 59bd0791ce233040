/*
 * Builds the whole file in memory as tagged chunks, the format and the data inside an outer one,
 * then writes it in one go.
 */
#include "wave_file.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

constexpr uint32_t kChannels = 2;
constexpr uint32_t kBytesPerSample = 2;
constexpr uint32_t kBytesPerFrame = kChannels * kBytesPerSample;

// Lowest byte first, whatever the machine's own order: 44100, or 0xAC44, in two bytes becomes 44
// AC.
void PutNumber(std::string& bytes, uint32_t value, uint32_t size) {
    for (uint32_t i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
}

// The size counts the body alone, without the eight bytes of tag and size.
std::string Chunk(std::string tag, const std::string& body) {
    PutNumber(tag, static_cast<uint32_t>(body.size()), 4);
    return tag + body;
}

std::string Format() {
    constexpr uint32_t kPlainSamples = 1;
    std::string bytes;
    PutNumber(bytes, kPlainSamples, 2);
    PutNumber(bytes, kChannels, 2);
    PutNumber(bytes, kSampleRate, 4);
    PutNumber(bytes, kSampleRate * kBytesPerFrame, 4);
    PutNumber(bytes, kBytesPerFrame, 2);
    PutNumber(bytes, kBytesPerSample * 8, 2);
    return bytes;
}

}  // namespace

void WriteWaveFile(const std::filesystem::path& file, const Samples& samples) {
    std::string data;
    data.reserve(samples.size() * kBytesPerFrame);
    for (const Frame& frame : samples) {
        for (const float sample : {frame.left, frame.right}) {
            // Samples must lie within -1 to 1, as larger ones would wrap round. A negative number
            // keeps its two's complement in the low bytes: -1 becomes FF FF.
            PutNumber(data, static_cast<uint32_t>(std::lrint(sample * INT16_MAX)), kBytesPerSample);
        }
    }
    std::ofstream out(file, std::ios::binary);
    // Flushed here so that a failed write shows in the check below, not unnoticed in the
    // destructor.
    out << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format()) + Chunk("data", data)) << std::flush;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Sounds
