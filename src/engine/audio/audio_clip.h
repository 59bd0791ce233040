// A named piece of sound. It is a cheap value: copies share the sound, and a file's samples are read only when a device
// asks for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AudioFormat {
    int channels = 1;
    int sampleRate = 44100;
};

class AudioClip {
public:
    // An absent clip: no name, no length.
    AudioClip() = default;
    // The channels' samples alternate.
    AudioClip(std::string name, AudioFormat format, std::vector<int16_t> samples);

    // The clip in assets/audio/<name>.wav. One that is missing or unreadable is logged once and gives an absent clip.
    static AudioClip Load(std::string_view name);
    static bool Exists(std::string_view name);
    // A 16-bit mono or stereo WAVE file; anything else is logged and gives an absent clip.
    static AudioClip FromFile(const std::filesystem::path& file);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string Name() const;
    // In seconds.
    float Length() const;
    AudioFormat Format() const;
    std::vector<int16_t> ReadSamples() const;

private:
    struct Data;

    std::shared_ptr<const Data> _data;
};

}  // namespace Engine
