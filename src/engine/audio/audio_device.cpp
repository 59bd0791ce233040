/*
 * Chooses between the installed device and a silent one that only keeps time. A silent voice works
 * out its position from a clock shared with its device, so suspending the device stops all its
 * voices at once without a list of them. No voice is updated per frame: whether one has ended is
 * computed when asked.
 */
#include "engine/audio/audio_device.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// The frame clock with the time that the device was suspended left out, as a real device holds its voices then.
struct HeldClock {
    double held = 0;
    std::optional<double> suspendedAt;

    // Suspended at 10 and resumed at 15, it stays at 10 meanwhile and then goes on with 5 held
    // back, so that time 20 reads as 15.
    double Now() const { return suspendedAt.value_or(Time::Unscaled()) - held; }
};

// Makes no sound, but lasts as long as the sound would, on the frame clock without the device's suspensions.
class SilentVoice final : public Voice {
public:
    SilentVoice(double length, const VoiceSettings& settings, std::shared_ptr<const HeldClock> clock)
        : _length(length), _settings(settings), _clock(std::move(clock)), _since(_clock->Now()) {}

    void Adjust(const VoiceSettings& settings) override {
        // A voice that has ended stays ended, even if the new settings loop.
        if (!IsPlaying()) return;
        // The position so far is fixed under the old pitch before the new one applies. A loop is
        // reduced to its current round: 5 seconds into a 2-second clip become 1, so that turning
        // the loop off lets the last second play out.
        _position = _settings.loop && _length > 0 ? std::fmod(Position(), _length) : Position();
        _since = _clock->Now();
        _settings = settings;
    }
    bool IsPlaying() const override { return _settings.loop || Position() < _length; }

private:
    double Position() const { return _position + (_clock->Now() - _since) * _settings.pitch; }

    double _length;
    VoiceSettings _settings;
    // Must be declared before _since, whose initializer reads it.
    std::shared_ptr<const HeldClock> _clock;
    double _position = 0;
    double _since;
};

class SilentDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> Start(const AudioClip& clip, const VoiceSettings& settings) override {
        return std::make_unique<SilentVoice>(clip.Length(), settings, _clock);
    }
    void SetSuspended(bool suspended) override {
        // A repeated suspension keeps the first moment, or the time already held would be lost.
        if (suspended && !_clock->suspendedAt) _clock->suspendedAt = Time::Unscaled();
        if (!suspended && _clock->suspendedAt) {
            _clock->held += Time::Unscaled() - *_clock->suspendedAt;
            _clock->suspendedAt.reset();
        }
    }

private:
    // Shared with the voices, which may outlive the device.
    std::shared_ptr<HeldClock> _clock = std::make_shared<HeldClock>();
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
