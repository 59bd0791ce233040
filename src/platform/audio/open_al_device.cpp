#include "platform/audio/open_al_device.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/log.h"

namespace Platform {

// An open device with its context and the clips uploaded to it. The voices share it, so it closes after the last one.
class OpenAlContext {
public:
    // Takes over `device`, which may be null.
    static std::shared_ptr<OpenAlContext> Create(ALCdevice* device, std::vector<ALCint> attributes) {
        // The limiter rounds off the rare pile-up of sounds that would otherwise clip.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        ALCcontext* context = device != nullptr ? alcCreateContext(device, attributes.data()) : nullptr;
        if (context != nullptr) return std::make_shared<OpenAlContext>(device, context);
        if (device != nullptr) alcCloseDevice(device);
        Engine::Log::Warning("There is no audio device, so the game will be silent.");
        return nullptr;
    }

    OpenAlContext(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    OpenAlContext(const OpenAlContext&) = delete;
    OpenAlContext& operator=(const OpenAlContext&) = delete;
    ~OpenAlContext() {
        MakeCurrent();
        for (const Upload& upload : _uploads) {
            alDeleteBuffers(1, &upload.buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALCdevice* Device() const { return _device; }

    // False once the machine's device has gone away, as headphones pulled out do; its voices are then silent.
    bool Connected() const {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
        return connected == ALC_TRUE;
    }

    void MakeCurrent() const {
        if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
    }

    ALuint BufferOf(const Engine::AudioClip& clip) {
        const auto known = std::ranges::find(_uploads, clip, &Upload::clip);
        if (known != _uploads.end()) return known->buffer;

        const std::vector<int16_t> samples = clip.ReadSamples();
        const Engine::AudioFormat format = clip.Format();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     ALsizei(samples.size() * sizeof(int16_t)), format.sampleRate);
        _uploads.push_back({clip, buffer});
        return buffer;
    }

private:
    struct Upload {
        Engine::AudioClip clip;
        ALuint buffer;
    };

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<Upload> _uploads;
};

namespace {

// Holds what is written to standard error, from its making to `Release`, in a file of its own.
class StandardErrorCatch {
public:
    StandardErrorCatch() {
        std::fflush(stderr);
        _file = std::tmpfile();
        if (_file == nullptr) return;
        _saved = dup(STDERR_FILENO);
        if (_saved < 0 || dup2(fileno(_file), STDERR_FILENO) < 0) Release();
    }
    StandardErrorCatch(const StandardErrorCatch&) = delete;
    StandardErrorCatch& operator=(const StandardErrorCatch&) = delete;
    ~StandardErrorCatch() { Release(); }

    // Puts standard error back and gives what was written meanwhile.
    std::string Release() {
        std::string text;
        std::fflush(stderr);
        if (_saved >= 0) {
            dup2(_saved, STDERR_FILENO);
            close(_saved);
            _saved = -1;
        }
        if (_file != nullptr) {
            char chunk[512];
            if (std::fseek(_file, 0, SEEK_SET) == 0) {
                for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, _file)) > 0;)
                    text.append(chunk, read);
            }
            std::fclose(_file);
            _file = nullptr;
        }
        return text;
    }

private:
    std::FILE* _file = nullptr;
    int _saved = -1;
};

// The sound system's own libraries print about ten lines when they find no device; the prefixes of those lines.
bool IsSoundLibraryLine(std::string_view line) {
    return line.starts_with("ALSA lib ") || line.starts_with("AL lib: ") || line.starts_with("[ALSOFT]");
}

// Opens the default device. What the sound libraries say about it goes to the log only: with no device, the one line
// that the context's creation writes tells all there is. Anything else that was written meanwhile passes unchanged.
ALCdevice* OpenDefaultDevice() {
    StandardErrorCatch caught;
    ALCdevice* device = alcOpenDevice(nullptr);
    const std::string text = caught.Release();
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = std::string_view(text).substr(start, end - start);
        if (IsSoundLibraryLine(line)) {
            Engine::Log::Info(line);
        } else {
            std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        }
        start = end + 1;
    }
    return device;
}

// The library's default resampler is linear, which dulls chimes and adds a faint whistle to them.
ALint BestResampler() {
    return alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
}

class OpenAlVoice;

}  // namespace

// Where the voices play: the context of the device that is open now, which changes when the machine's device goes
// away and the default one is opened in its place.
struct OpenAlOutput {
    std::shared_ptr<OpenAlContext> context;
    std::vector<OpenAlVoice*> voices;
};

namespace {

class OpenAlVoice final : public Engine::Voice {
public:
    OpenAlVoice(std::shared_ptr<OpenAlOutput> output, Engine::AudioClip clip, const Engine::VoiceSettings& settings)
        : _output(std::move(output)), _clip(std::move(clip)), _settings(settings) {
        _output->voices.push_back(this);
        Begin();
    }
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice() override {
        std::erase(_output->voices, this);
        End();
    }

    // False when the device had no source to spare.
    bool Started() const { return _source != 0; }

    // Goes over to the output's new device. A loop plays on there from its beginning; a sound that the old device cut
    // off is over.
    void Move() {
        End();
        if (_settings.loop) Begin();
    }

    void Adjust(const Engine::VoiceSettings& settings) override {
        _settings = settings;
        if (_source == 0) return;
        _context->MakeCurrent();
        alSourcef(_source, AL_GAIN, settings.gain);
        alSourcef(_source, AL_PITCH, settings.pitch);
        alSourcei(_source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }

    bool IsPlaying() const override {
        if (_source == 0) return false;
        _context->MakeCurrent();
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    void Begin() {
        _context = _output->context;
        _context->MakeCurrent();
        alGenSources(1, &_source);
        if (_source == 0) return;
        alSourcei(_source, AL_BUFFER, ALint(_context->BufferOf(_clip)));
        // Left and right go straight to the speakers, as they were mixed.
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcei(_source, AL_SOURCE_RESAMPLER_SOFT, BestResampler());
        Adjust(_settings);
        alSourcePlay(_source);
    }

    void End() {
        if (_source == 0) return;
        _context->MakeCurrent();
        alSourceStop(_source);
        alDeleteSources(1, &_source);
        _source = 0;
    }

    std::shared_ptr<OpenAlOutput> _output;
    Engine::AudioClip _clip;
    Engine::VoiceSettings _settings;
    // The context that the source belongs to, which outlives the output's move to another.
    std::shared_ptr<OpenAlContext> _context;
    ALuint _source = 0;
};

}  // namespace

std::shared_ptr<OpenAlDevice> OpenAlDevice::Open() {
    auto context = OpenAlContext::Create(OpenDefaultDevice(), {});
    return std::shared_ptr<OpenAlDevice>(context ? new OpenAlDevice(std::move(context)) : nullptr);
}

OpenAlDevice::OpenAlDevice(std::shared_ptr<OpenAlContext> context)
    : _output(std::make_shared<OpenAlOutput>(OpenAlOutput{.context = std::move(context)})) {}

std::shared_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    auto context = OpenAlContext::Create(alcLoopbackOpenDeviceSOFT(nullptr),
                                         {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackFormat.sampleRate});
    if (!context) return nullptr;
    std::shared_ptr<OpenAlDevice> device(new OpenAlDevice(std::move(context)));
    device->_loopback = true;
    return device;
}

std::unique_ptr<Engine::Voice> OpenAlDevice::Start(const Engine::AudioClip& clip,
                                                   const Engine::VoiceSettings& settings) {
    Reconnect();
    auto voice = std::make_unique<OpenAlVoice>(_output, clip, settings);
    if (!voice->Started()) return nullptr;
    return voice;
}

void OpenAlDevice::Reconnect() {
    // While the game is away its device stays paused, so a new one is opened only on the way back.
    if (_loopback || _suspended || _output->context->Connected()) return;
    // Opening a device takes a while, so one that cannot be had is asked for again a second later, not at every sound.
    const auto now = std::chrono::steady_clock::now();
    if (now < _nextReconnect) return;
    _nextReconnect = now + std::chrono::seconds(1);
    ALCdevice* device = OpenDefaultDevice();
    if (device == nullptr) return;
    auto context = OpenAlContext::Create(device, {});
    if (!context) return;
    Engine::Log::Info("The sound device went away, so the game plays on the default one.");
    _output->context = std::move(context);
    // A copy, as each voice that moves leaves the list and joins it again.
    for (OpenAlVoice* voice : std::vector(_output->voices)) {
        voice->Move();
    }
}

OpenAlDevice::~OpenAlDevice() {
    // A device that closes mid-wave clicks as a pause would, so it fades out first in the same way. Voices that outlive
    // it stay held until they go.
    SetSuspended(true);
}

void OpenAlDevice::SetSuspended(bool suspended) {
    if (_loopback || suspended == _suspended) return;
    _suspended = suspended;
    if (!suspended) Reconnect();
    const OpenAlContext& context = *_output->context;
    context.MakeCurrent();
    ALCdevice* device = context.Device();
    // A mix stopped or started mid-wave clicks, so the sound fades out before the pause and back in after it. The
    // library eases a change of gain over one update; the pause waits for two, or a tenth of a second at most.
    if (suspended) {
        alListenerf(AL_GAIN, 0);
        ALCint refresh = 0;
        alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
        const auto update = std::chrono::nanoseconds(1'000'000'000 / std::max(refresh, 10));
        const auto clock = [device] {
            ALCint64SOFT nanoseconds = 0;
            alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
            return std::chrono::nanoseconds(nanoseconds);
        };
        const auto faded = clock() + 2 * update;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (clock() < faded && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
        alListenerf(AL_GAIN, 1);
    }
}

std::vector<float> OpenAlDevice::Render(double seconds) {
    if (!_loopback) throw std::logic_error("only the loopback device can be read");
    const auto frames = ALCsizei(std::lround(seconds * kLoopbackFormat.sampleRate));
    std::vector<float> mix(size_t(frames) * kLoopbackFormat.channels);
    alcRenderSamplesSOFT(_output->context->Device(), mix.data(), frames);
    return mix;
}

}  // namespace Platform
