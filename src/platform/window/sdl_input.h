// Passes SDL's mouse, touch, key and text events on to the engine.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace Platform {

class GlWindow;

class SdlInput {
public:
    explicit SdlInput(const GlWindow& window) : _window(window) {}

    // Events of other kinds are ignored.
    void Post(const SDL_Event& event);

private:
    void PostMouse(const SDL_Event& event) const;
    void PostFinger(const SDL_Event& event);

    const GlWindow& _window;
    // SDL's id for each finger that is down, at the place of the engine's id for it.
    std::vector<std::optional<int64_t>> _fingers;
};

}  // namespace Platform
