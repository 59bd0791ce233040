// Records what the game plays, mixed in step with the virtual clock, so that a listener can measure it sample by
// sample.
#pragma once

#include <filesystem>
#include <memory>

#include "samples.h"

namespace Platform {
class OpenAlDevice;
}

namespace Playtest {

class Recorder {
public:
    // Installs the sound library's loopback device in place of the silence that the playtest otherwise plays to.
    Recorder();
    ~Recorder();

    // Mixes the next stretch of sound.
    void Listen(double seconds);
    // Throws when the file cannot be written.
    void Write(const std::filesystem::path& file) const;

private:
    std::shared_ptr<Platform::OpenAlDevice> _device;
    Sounds::Samples _samples;
};

}  // namespace Playtest
