// Installs the loopback device while it lives, so that a test can hear what the game plays.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/open_al_device.h"
#include "support/frames.h"

namespace Testing {

class LoopbackAudio {
public:
    static constexpr float kSilence = 1e-4f;

    LoopbackAudio() { Engine::AudioDevice::Install(_device); }
    ~LoopbackAudio() { Engine::AudioDevice::Install(nullptr); }

    // Runs frames, with the mixer keeping pace, and gives the highest sample heard; 1 is full scale.
    float Listen(double seconds) {
        float peak = 0;
        for (long frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            RunFrames();
            for (const float sample : _device->Render(kFrame)) {
                peak = std::max(peak, std::abs(sample));
            }
        }
        return peak;
    }

    // The same, after letting the mixer glide to the volumes just set.
    float ListenSettled(double seconds = 0.1) {
        Listen(0.05);
        return Listen(seconds);
    }

    // Mixes that much sound without running frames, for a test that runs them itself.
    std::vector<float> Render(double seconds) { return _device->Render(seconds); }

private:
    std::shared_ptr<Platform::OpenAlDevice> _device = Platform::OpenAlDevice::OpenLoopback();
};

}  // namespace Testing
