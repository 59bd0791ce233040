#include "platform/graphics/back_buffer.h"

#include <utility>

#include <SDL.h>

#include "platform/graphics/extensions.h"
#include "platform/graphics/x11_glx.h"

namespace Platform {

void SwapAges::Shown(bool swapped) {
    ++_frames;
    if (swapped) SwappedAgain();
}

void SwapAges::SwappedAgain() {
    _swaps.push_front(_frames);
    if (_swaps.size() > kSwapsKept) _swaps.pop_back();
}

int SwapAges::InFrames(int swaps) const {
    if (swaps <= 0 || size_t(swaps) > _swaps.size()) return 0;
    return int(_frames + 1 - _swaps[size_t(swaps) - 1]);
}

BackBuffer::Calls BackBuffer::Glx(SDL_Window* window) {
    Calls calls{.swap = std::bind_front(SDL_GL_SwapWindow, window),
                .size = std::bind_front(SDL_GL_GetDrawableSize, window)};
    const auto currentDisplay = Loaded<void* (*)()>("libGL.so.1", "glXGetCurrentDisplay");
    const auto currentDrawable = Loaded<unsigned long (*)()>("libGL.so.1", "glXGetCurrentDrawable");
    const auto query = Loaded<const char* (*)(void*, int)>("libGL.so.1", "glXQueryExtensionsString");
    const auto screen = Loaded<int (*)(void*)>("libX11.so.6", "XDefaultScreen");
    if (currentDisplay == nullptr || currentDrawable == nullptr || query == nullptr || screen == nullptr) return calls;
    void* const display = currentDisplay();
    const unsigned long drawable = currentDrawable();
    if (display == nullptr || drawable == 0) return calls;
    const char* extensions = query(display, screen(display));
    const auto age = Loaded<int (*)(void*, unsigned long, int, unsigned*)>("libGL.so.1", "glXQueryDrawable");
    constexpr int kGlxBackBufferAge = 0x20F4;
    if (age != nullptr && NamesExtension(extensions, "GLX_EXT_buffer_age")) {
        calls.swapsOld = std::bind_front(age, display, drawable, kGlxBackBufferAge);
    }
    const auto copy = reinterpret_cast<void (*)(void*, unsigned long, int, int, int, int)>(
        SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (copy != nullptr && NamesExtension(extensions, "GLX_MESA_copy_sub_buffer")) {
        calls.copy = std::bind_front(copy, display, drawable);
    }
    return calls;
}

int BackBuffer::Age() const {
    if (_copiedLast) return 1;
    if (!_calls.swapsOld) return 0;
    unsigned swaps = 0;
    _calls.swapsOld(&swaps);
    return _ages.InFrames(int(swaps));
}

void BackBuffer::WillPaint(glm::ivec2 size) {
    // A software driver looks at the window's size again only after a swap: one that has been shown by copies alone
    // would go on painting at its old size.
    if (std::exchange(_size, size) != size && _copiedLast) {
        _calls.swap();
        _copiedLast = false;
        _ages.SwappedAgain();
    }
}

// Whole frames are swapped where the back buffer's age is known after a swap. Where it is not, and a part can be
// copied, they are copied whole too, so that the back buffer still holds them for the next frame.
void BackBuffer::Present(const Engine::Region& changed) {
    if (_calls.copy && (!changed.IsEverywhere() || !_calls.swapsOld)) {
        glm::ivec2 size{};
        _calls.size(&size.x, &size.y);
        const Engine::Region copied = changed.Within({0, 0, float(size.x), float(size.y)});
        for (const Engine::Rect& rect : copied.Rects()) {
            _calls.copy(int(rect.x), int(rect.y), int(rect.width), int(rect.height));
        }
        _copiedLast = true;
        return _ages.Shown(false);
    }
    _copiedLast = false;
    _ages.Shown(true);
    _calls.swap();
}

}  // namespace Platform
