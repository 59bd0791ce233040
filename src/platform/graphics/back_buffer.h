// The window's back buffer, as far as its window system lets the game know it: how many frames old what it holds is,
// and whether a part of it can be shown alone.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/render/damage.h"
#include "platform/graphics/gl_device.h"

struct SDL_Window;

namespace Platform {

// A window system counts a back buffer's age in swaps. Where some frames are shown by copying a part of the back
// buffer instead, which leaves it as it was, a buffer that comes back after a swap holds the frame shown by the swap
// that last showed it, however many frames were copied since: this turns its age into frames.
class SwapAges {
public:
    // A frame was shown, by a swap or by a copy.
    void Shown(bool swapped);
    // The last frame was shown again by a swap.
    void SwappedAgain();
    // How many frames ago the frame held by a back buffer `swaps` swaps old was shown; 0 when not known.
    int InFrames(int swaps) const;

private:
    static constexpr size_t kSwapsKept = Engine::Damage::kFramesKept + 1;
    uint64_t _frames = 0;
    // The frames that the last swaps showed, the last one first.
    std::deque<uint64_t> _swaps;
};

class BackBuffer final : public PaintTarget {
public:
    // What it asks of its window system, of the current context's display and drawable.
    struct Calls {
        // Gives how many swaps old the back buffer is; null where the window system does not tell.
        std::function<void(unsigned* swaps)> swapsOld;
        // Shows a part of the back buffer without a swap, which leaves it as it was; null where that cannot be done.
        std::function<void(int x, int y, int width, int height)> copy;
        std::function<void()> swap;
        // Gives the drawable's size in pixels.
        std::function<void(int* width, int* height)> size;
    };
    // What GLX offers for the current context. A window that is not on a display can only be swapped.
    static Calls Glx(SDL_Window* window);

    explicit BackBuffer(SDL_Window* window) : BackBuffer(Glx(window)) {}
    explicit BackBuffer(Calls calls) : _calls(std::move(calls)) {}

    // Whether what it holds lasts from one frame to the next as far as the game can tell, so that a frame may be
    // painted into it only where it changed: its age is known, or a part of it can be shown without a swap, which
    // leaves it as it was.
    bool Lasts() const { return _calls.swapsOld || _calls.copy; }

    int Age() const override;
    void WillPaint(glm::ivec2 size) override;
    // Shows what it holds: only `changed`, each of its rectangles copied for itself, where the window system allows
    // that; all of it otherwise.
    void Present(const Engine::Region& changed);

private:
    Calls _calls;
    // The last frame was shown by copying it, so that the back buffer still holds it.
    bool _copiedLast = false;
    SwapAges _ages;
    glm::ivec2 _size{};
};

}  // namespace Platform
