// The engine's audio device on OpenAL Soft: either the machine's speakers, or a loopback whose mix can be read.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace Platform {

class OpenAlContext;

class OpenAlDevice final : public Engine::AudioDevice {
public:
    static constexpr Engine::AudioFormat kLoopbackFormat = {.channels = 2, .sampleRate = 44100};

    // Both log one line and give null when there is no such device; AudioDevice::Install takes that as silence.
    static std::shared_ptr<OpenAlDevice> Open();
    static std::shared_ptr<OpenAlDevice> OpenLoopback();

    ~OpenAlDevice() override;

    std::unique_ptr<Engine::Voice> Start(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings) override;
    void SetSuspended(bool suspended) override;

    // Loopback only, where voices move on by this call alone: the next stretch of the mix, left and right alternating.
    std::vector<float> Render(double seconds);

private:
    explicit OpenAlDevice(std::shared_ptr<OpenAlContext> context) : _context(std::move(context)) {}

    std::shared_ptr<OpenAlContext> _context;
    bool _loopback = false;
    bool _suspended = false;
};

}  // namespace Platform
