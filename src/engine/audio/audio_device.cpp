#include "engine/audio/audio_device.h"

#include <cmath>

#include "engine/core/immortal.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Makes no sound, but lasts as long as the sound would, on the frame clock.
class SilentVoice final : public Voice {
public:
    SilentVoice(double length, const VoiceSettings& settings) : _length(length), _settings(settings) {}

    void Adjust(const VoiceSettings& settings) override {
        if (!IsPlaying()) return;
        _position = _settings.loop && _length > 0 ? std::fmod(Position(), _length) : Position();
        _since = Time::Unscaled();
        _settings = settings;
    }
    bool IsPlaying() const override { return _settings.loop || Position() < _length; }

private:
    double Position() const { return _position + (Time::Unscaled() - _since) * _settings.pitch; }

    double _length;
    VoiceSettings _settings;
    double _position = 0;
    double _since = Time::Unscaled();
};

class SilentDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> Start(const AudioClip& clip, const VoiceSettings& settings) override {
        return std::make_unique<SilentVoice>(clip.Length(), settings);
    }
};

struct Devices {
    std::shared_ptr<AudioDevice> installed;
    SilentDevice silent;
};

}  // namespace

AudioDevice& AudioDevice::Current() {
    Devices& devices = Immortal<Devices>();
    return devices.installed ? *devices.installed : devices.silent;
}

void AudioDevice::Install(std::shared_ptr<AudioDevice> device) {
    Immortal<Devices>().installed = std::move(device);
}

}  // namespace Engine
