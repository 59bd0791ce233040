// The window's back buffer, as far as its window system lets the game know it: how many frames old what it holds is,
// and whether a part of it can be shown alone.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "platform/graphics/gl_device.h"

struct SDL_Window;

namespace Platform {

class BackBuffer final : public PaintTarget {
public:
    // Looks at what the window system of the current context offers, through GLX or EGL. Offers nothing on a window
    // that is not on a display.
    BackBuffer(SDL_Window* window, bool glx);

    // Whether what it holds lasts from one frame to the next as far as the game can tell, so that a frame may be
    // painted into it only where it changed: its age is known, or a part of it can be shown without a swap, which
    // leaves it as it was.
    bool Lasts() const { return _queryAge || _copyPart != nullptr; }

    int Age() const override;
    void WillPaint(std::optional<Engine::Rect> area, glm::ivec2 size) override;
    // Shows what it holds: only `changed` when given, where the window system allows that; all of it otherwise.
    void Present(std::optional<Engine::Rect> changed);

private:
    struct Box {
        int32_t x, y, width, height;
    };
    static Box ToBox(Engine::Rect area);

    SDL_Window* _window = nullptr;
    void* _display = nullptr;
    void* _surface = nullptr;
    unsigned long _drawable = 0;
    // GLX
    int (*_queryDrawable)(void*, unsigned long, int, unsigned*) = nullptr;
    void (*_copyPart)(void*, unsigned long, int, int, int, int) = nullptr;
    // EGL
    unsigned (*_querySurface)(void*, void*, int32_t, int32_t*) = nullptr;
    unsigned (*_swapWithDamage)(void*, void*, const int32_t*, int32_t) = nullptr;
    unsigned (*_setDamage)(void*, void*, int32_t*, int32_t) = nullptr;
    bool _queryAge = false;
    // The last frame was shown by copying it, so that the back buffer still holds it.
    bool _copiedLast = false;
    glm::ivec2 _size{};
};

}  // namespace Platform
