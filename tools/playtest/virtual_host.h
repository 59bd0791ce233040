// Drives the engine on a virtual clock, as fast as the machine allows, and stands in for the player's hands.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/scene/input.h"

namespace Platform {
class GlWindow;
}

namespace Playtest {

class Recorder;

class VirtualHost {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    VirtualHost(Engine::DateTime utcNow, glm::ivec2 windowSize);
    ~VirtualHost();

    void RunFrame();
    void Wait(double seconds);
    // Seconds of frames run so far.
    double Elapsed() const { return double(_frames) * kFrameSeconds; }
    // Sends the game to the background and brings it back that much later.
    void Away(double seconds);

    // Points are screen points. Each of these takes a few frames, as a hand would.
    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void Press(Engine::Key key);
    void Type(std::string_view text);

    // Throws when the file cannot be written.
    void Shot(const std::filesystem::path& file);

    // From here on, what the game plays is mixed after each frame, for WriteRecording.
    void Record();
    // Throws when the file cannot be written.
    void WriteRecording(const std::filesystem::path& file) const;

private:
    void Send(Engine::PointerInput::Phase phase, Engine::Vec2 point);

    std::shared_ptr<Engine::VirtualClock> _clock;
    glm::ivec2 _windowSize;
    // Opened by the first shot.
    std::unique_ptr<Platform::GlWindow> _surface;
    std::unique_ptr<Recorder> _recorder;
    int64_t _frames = 0;
};

}  // namespace Playtest
