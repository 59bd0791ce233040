/*
 * Puts a logging device in front of an OpenAL loopback device and gathers two things in step: the
 * mixed samples and a log of the voices. The logging device wraps each voice it starts, and
 * wrappers and device add their lines to one shared timeline. Listen renders the next stretch and
 * then moves the timeline's clock on, so a line carries the length of the sound mixed before it.
 * Everything stays in memory until Write.
 */
#include "recorder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/audio/audio_device.h"
#include "platform/audio/open_al_device.h"
#include "wave_file.h"

namespace Playtest {
namespace {

// Shares ownership of the timeline, since the game holds the voice and may let go of it later than
// the recorder goes.
class LoggedVoice final : public Engine::Voice {
public:
    LoggedVoice(std::unique_ptr<Engine::Voice> voice, std::string name, const Engine::VoiceSettings& settings,
                std::shared_ptr<Recorder::Timeline> timeline)
        : _voice(std::move(voice)), _name(std::move(name)), _settings(settings), _timeline(std::move(timeline)) {}
    ~LoggedVoice() override {
        // A voice destroyed while it still sounds was cut short; one that reached its end leaves
        // no line.
        if (_voice->IsPlaying()) _timeline->Add(fmt::format("cut   {}", _name));
    }

    void Adjust(const Engine::VoiceSettings& settings) override {
        // Compared with the settings given last, so a caller may repeat the same ones every frame
        // without filling the log. A change of pitch alone is passed on but not logged.
        if (settings.gain != _settings.gain || settings.loop != _settings.loop) {
            _timeline->Add(fmt::format("set   {} gain {:.3f}{}", _name, settings.gain, settings.loop ? " loop" : ""));
        }
        _settings = settings;
        _voice->Adjust(settings);
    }
    bool IsPlaying() const override { return _voice->IsPlaying(); }

private:
    std::unique_ptr<Engine::Voice> _voice;
    std::string _name;
    Engine::VoiceSettings _settings;
    std::shared_ptr<Recorder::Timeline> _timeline;
};

class LoggedDevice final : public Engine::AudioDevice {
public:
    LoggedDevice(std::shared_ptr<Platform::OpenAlDevice> device, std::shared_ptr<Recorder::Timeline> timeline)
        : _device(std::move(device)), _timeline(std::move(timeline)) {}

    std::unique_ptr<Engine::Voice> Start(const Engine::AudioClip& clip,
                                         const Engine::VoiceSettings& settings) override {
        // The voice is started first, because the line tells whether the device gave one. Its
        // first word is padded to five letters, like those of the other lines, so that the names
        // stand in one column.
        auto voice = _device->Start(clip, settings);
        _timeline->Add(fmt::format("{} {} gain {:.3f} pitch {:.3f}{} ({:.3f} s)", voice ? "start" : "none ",
                                   clip.Name(), settings.gain, settings.pitch, settings.loop ? " loop" : "",
                                   clip.Length()));
        if (!voice) return nullptr;
        return std::make_unique<LoggedVoice>(std::move(voice), clip.Name(), settings, _timeline);
    }

private:
    std::shared_ptr<Platform::OpenAlDevice> _device;
    std::shared_ptr<Recorder::Timeline> _timeline;
};

}  // namespace

void Recorder::Timeline::Add(std::string_view what) {
    // Seconds take nine characters with three decimals, so the columns stay aligned up to
    // 99999.999.
    lines.push_back(fmt::format("{:9.3f} {}", seconds, what));
}

Recorder::Recorder() : _device(Platform::OpenAlDevice::OpenLoopback()) {
    // Thrown before the install, so a failure leaves the current device in place.
    if (!_device) throw std::runtime_error("the sound library has no loopback device to record with");
    Engine::AudioDevice::Install(std::make_shared<LoggedDevice>(_device, _timeline));
}

Recorder::~Recorder() = default;

void Recorder::Listen(double seconds) {
    const std::vector<float> mix = _device->Render(seconds);
    // The mix holds pairs of values, one for each channel, and each pair becomes one sample of the
    // file.
    for (size_t at = 0; at + 1 < mix.size(); at += 2) {
        // The limiter keeps the mix within full scale; the file cannot hold more.
        _samples.push_back({std::clamp(mix[at], -1.0f, 1.0f), std::clamp(mix[at + 1], -1.0f, 1.0f)});
    }
    // Counted from the samples kept, not summed from `seconds`, so that rounding in each call
    // cannot make the log drift from the sound: after kSampleRate pairs it reads exactly 1.
    _timeline->seconds = double(_samples.size()) / Sounds::kSampleRate;
}

void Recorder::Write(const std::filesystem::path& file) const {
    Sounds::WriteWaveFile(file, _samples);
    std::ofstream log(file.string() + ".txt");
    for (const std::string& line : _timeline->lines) {
        log << line << '\n';
    }
    // Flushed before the test, so that an error on buffered lines shows; a file that could not be
    // opened is caught here too.
    log.flush();
    if (!log) throw std::runtime_error("cannot write " + file.string() + ".txt");
}

}  // namespace Playtest
