// The port through which sound leaves the engine. Until a host installs a device the game runs just the same, silent.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace Engine {

struct VoiceSettings {
    float gain = 1;
    // Never negative.
    float pitch = 1;
    bool loop = false;
};

// One clip being played. Destroying the voice stops it; it may outlive its device.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void Adjust(const VoiceSettings& settings) = 0;
    virtual bool IsPlaying() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    static AudioDevice& Current();
    // Null goes back to silence. Quitting does that, and so closes the device.
    static void Install(std::shared_ptr<AudioDevice> device);

    // Null when the device has no voice to spare.
    virtual std::unique_ptr<Voice> Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
    // Holds every voice where it is while the game is in the background.
    virtual void SetSuspended(bool /*suspended*/) {}
};

}  // namespace Engine
