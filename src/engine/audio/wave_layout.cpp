/*
 * Walks the chunks of a WAVE stream until it reaches the samples, remembering the format met on
 * the way. It gives only their place and count, and leaves reading them to the caller.
 */
#include "engine/audio/wave_layout.h"

#include <cstdint>
#include <string>

namespace Engine {
namespace {

uint32_t ReadNumber(std::istream& in, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // The lowest byte comes first: 0x44 and then 0xAC give 0xAC44, or 44100. Past the end a
        // byte reads as 0xFF, so callers must look at the stream's state.
        value |= uint32_t(uint8_t(in.get())) << (8 * i);
    }
    return value;
}

std::string ReadTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), std::ssize(tag));
    return tag;
}

std::optional<AudioFormat> ReadFormat(std::istream& in) {
    constexpr uint32_t kPlainSamples = 1;
    const uint32_t encoding = ReadNumber(in, 2);
    // Braces evaluate their members in order, which the two reads depend on.
    const AudioFormat format = {.channels = int(ReadNumber(in, 2)), .sampleRate = int(ReadNumber(in, 4))};
    in.ignore(6);  // bytes per second and per frame, which follow from the rest
    const uint32_t bits = ReadNumber(in, 2);
    if (encoding != kPlainSamples || bits != 16) return std::nullopt;
    if (format.channels < 1 || format.channels > 2 || format.sampleRate <= 0) return std::nullopt;
    return format;
}

}  // namespace

std::optional<WaveLayout> WaveLayout::Read(std::istream& in) {
    const std::streamoff fileSize = in.seekg(0, std::ios::end).tellg();
    if (ReadTag(in.seekg(0)) != "RIFF" || ReadTag(in.ignore(4)) != "WAVE") return std::nullopt;

    std::optional<AudioFormat> format;
    while (true) {
        const std::string tag = ReadTag(in);
        const std::streamoff size = ReadNumber(in, 4);
        const std::streamoff start = in.tellg();
        // Also ends the loop when the chunks run out without usable samples.
        if (!in || start + size > fileSize) return std::nullopt;
        if (tag == "fmt ") format = ReadFormat(in);
        if (tag == "data" && format) {
            const auto channels = size_t(format->channels);
            // Rounds down to whole frames: 10 bytes of stereo hold 2 frames, so 4 samples.
            const size_t frames = size_t(size) / sizeof(int16_t) / channels;
            return WaveLayout{.format = *format, .start = start, .sampleCount = frames * channels};
        }
        // Chunks are padded to an even size.
        in.seekg(start + size + size % 2);
    }
}

}  // namespace Engine
