#include "recorder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "platform/audio/open_al_device.h"
#include "wave_file.h"

namespace Playtest {

Recorder::Recorder() : _device(Platform::OpenAlDevice::OpenLoopback()) {
    if (!_device) throw std::runtime_error("the sound library has no loopback device to record with");
    Engine::AudioDevice::Install(_device);
}

Recorder::~Recorder() = default;

void Recorder::Listen(double seconds) {
    const std::vector<float> mix = _device->Render(seconds);
    for (size_t at = 0; at + 1 < mix.size(); at += 2) {
        // The limiter keeps the mix within full scale; the file cannot hold more.
        _samples.push_back({std::clamp(mix[at], -1.0f, 1.0f), std::clamp(mix[at + 1], -1.0f, 1.0f)});
    }
}

void Recorder::Write(const std::filesystem::path& file) const {
    Sounds::WriteWaveFile(file, _samples);
}

}  // namespace Playtest
