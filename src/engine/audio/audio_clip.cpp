/*
 * Builds clips either from samples in memory or from a WAVE file, of which only the layout is read
 * at first. Both kinds hide behind one read function in the shared data, so ReadSamples need not
 * know where the samples come from. Load adds a cache by name on top of FromFile. An absent clip
 * has no data, and each accessor answers that case with an empty value.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>
#include <functional>
#include <map>

#include "engine/assets/assets.h"
#include "engine/audio/wave_layout.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"

namespace Engine {

struct AudioClip::Data {
    std::string name;
    AudioFormat format;
    // Counts the samples of all channels together, so a stereo frame adds two.
    size_t sampleCount = 0;
    std::function<std::vector<int16_t>()> read;
};

namespace {

struct Cache {
    std::map<std::string, AudioClip, std::less<>> byName;
};

std::filesystem::path PathOf(std::string_view name) {
    return Assets::Folder() / "audio" / (std::string(name) + ".wav");
}

std::vector<int16_t> ReadFromFile(const std::filesystem::path& file, const WaveLayout& layout) {
    // The file's bytes are copied straight into the integers, which gives the right values only
    // where the machine's byte order matches the file's.
    static_assert(std::endian::native == std::endian::little);
    std::vector<int16_t> samples(layout.sampleCount);
    std::ifstream in(file, std::ios::binary);
    in.seekg(layout.start).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(int16_t));
    // The vector keeps its full length even so, and the samples that were not read stay zero,
    // which is silence.
    if (!in) Log::Error("The sound {} can no longer be read.", file.string());
    return samples;
}

}  // namespace

AudioClip::AudioClip(std::string name, AudioFormat format, std::vector<int16_t> samples) {
    // Taken before the vector is moved into the lambda, since the order in which arguments are
    // evaluated is not fixed.
    const size_t count = samples.size();
    _data = std::make_shared<Data>(std::move(name), format, count, [samples = std::move(samples)] { return samples; });
}

AudioClip AudioClip::Load(std::string_view name) {
    auto& byName = Permanent<Cache>().byName;
    if (const auto known = byName.find(name); known != byName.end()) return known->second;
    // Absent clips are stored too, so a file that appears later under this name is not noticed.
    return byName[std::string(name)] = FromFile(PathOf(name));
}

bool AudioClip::Exists(std::string_view name) {
    std::error_code unreadable;
    return std::filesystem::exists(PathOf(name), unreadable);
}

AudioClip AudioClip::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::optional<WaveLayout> layout = WaveLayout::Read(in);
    AudioClip clip;
    if (layout) {
        // The lambda holds the path and not the open stream, so each read opens the file again.
        clip._data = std::make_shared<Data>(file.stem().string(), layout->format, layout->sampleCount,
                                            [file, layout] { return ReadFromFile(file, *layout); });
    } else {
        Log::Error("The sound {} is missing, or is not a 16-bit WAVE file.", file.string());
    }
    return clip;
}

std::string AudioClip::Name() const {
    return _data ? _data->name : "";
}

float AudioClip::Length() const {
    if (!_data) return 0;
    // For example, 88200 samples in 2 channels at 44100 per second last 1 second.
    return float(double(_data->sampleCount) / _data->format.channels / _data->format.sampleRate);
}

AudioFormat AudioClip::Format() const {
    return _data ? _data->format : AudioFormat{};
}

std::vector<int16_t> AudioClip::ReadSamples() const {
    return _data ? _data->read() : std::vector<int16_t>{};
}

}  // namespace Engine
