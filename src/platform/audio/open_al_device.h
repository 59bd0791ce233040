// The engine's audio device on OpenAL Soft: either the machine's speakers, or a loopback whose mix can be read. When
// the machine's device goes away, the next sound opens the default one, and a loop that was playing plays on there.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

namespace Platform {

class OpenAlContext;
struct OpenAlOutput;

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
    explicit OpenAlDevice(std::shared_ptr<OpenAlContext> context);

    // Opens the default device in place of one that went away, and moves the voices over to it.
    void Reconnect();

    std::shared_ptr<OpenAlOutput> _output;
    bool _loopback = false;
    bool _suspended = false;
    std::chrono::steady_clock::time_point _nextReconnect;
};

}  // namespace Platform
