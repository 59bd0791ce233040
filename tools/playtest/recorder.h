// Records what the game plays, mixed in step with the virtual clock, so that a listener can measure it sample by
// sample, with a log of the voices beside it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
    // The sound, and beside it in FILE.txt a line for each voice that starts, changes its gain or loop, or is stopped
    // before its end. Throws when a file cannot be written.
    void Write(const std::filesystem::path& file) const;

    struct Timeline {
        double seconds = 0;
        std::vector<std::string> lines;

        void Add(std::string_view what);
    };

private:
    std::shared_ptr<Platform::OpenAlDevice> _device;
    std::shared_ptr<Timeline> _timeline = std::make_shared<Timeline>();
    Sounds::Samples _samples;
};

}  // namespace Playtest
