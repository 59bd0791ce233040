// Drives the engine's frame loop in a real window, in real time.
#pragma once

#include <chrono>

#include "platform/window/sdl_input.h"

namespace Platform {

class GlWindow;

class WindowHost {
public:
    // Tells the engine the window's size, so make the host before the first scene.
    explicit WindowHost(GlWindow& window);

    // Returns when the window is closed, Ctrl+Q is pressed or SIGINT, SIGTERM or SIGHUP arrives, after quitting the
    // engine.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void Leave();
    void Return();
    void RunFrame();
    void Draw();
    void SleepUntilNextFrame();

    GlWindow& _window;
    SdlInput _input;
    bool _closed = false;
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = Clock::now();
    double _leftAt = 0;
    bool _mustShow = true;
};

}  // namespace Platform
