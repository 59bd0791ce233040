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

BackBuffer::BackBuffer(SDL_Window* window) : _window(window) {
    const auto display = Loaded<void* (*)()>("libGL.so.1", "glXGetCurrentDisplay");
    const auto drawable = Loaded<unsigned long (*)()>("libGL.so.1", "glXGetCurrentDrawable");
    const auto query = Loaded<const char* (*)(void*, int)>("libGL.so.1", "glXQueryExtensionsString");
    const auto screen = Loaded<int (*)(void*)>("libX11.so.6", "XDefaultScreen");
    if (display == nullptr || drawable == nullptr || query == nullptr || screen == nullptr) return;
    _display = display();
    _drawable = drawable();
    if (_display == nullptr || _drawable == 0) return;
    const char* extensions = query(_display, screen(_display));
    if (NamesExtension(extensions, "GLX_EXT_buffer_age")) {
        _queryDrawable = Loaded<decltype(_queryDrawable)>("libGL.so.1", "glXQueryDrawable");
    }
    if (NamesExtension(extensions, "GLX_MESA_copy_sub_buffer")) {
        _copyPart = reinterpret_cast<decltype(_copyPart)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    }
}

int BackBuffer::Age() const {
    if (_copiedLast) return 1;
    if (_queryDrawable == nullptr) return 0;
    constexpr int kGlxBackBufferAge = 0x20F4;
    unsigned age = 0;
    _queryDrawable(_display, _drawable, kGlxBackBufferAge, &age);
    return _ages.InFrames(int(age));
}

void BackBuffer::WillPaint(glm::ivec2 size) {
    // A software driver looks at the window's size again only after a swap: one that has been shown by copies alone
    // would go on painting at its old size.
    if (std::exchange(_size, size) != size && _copiedLast) {
        SDL_GL_SwapWindow(_window);
        _copiedLast = false;
        _ages.SwappedAgain();
    }
}

// Whole frames are swapped where the back buffer's age is known after a swap. Where it is not, and a part can be
// copied, they are copied whole too, so that the back buffer still holds them for the next frame.
void BackBuffer::Present(const Engine::Region& changed) {
    if (_copyPart != nullptr && (!changed.IsEverywhere() || _queryDrawable == nullptr)) {
        glm::ivec2 size{};
        SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
        const Engine::Region copied = changed.Within({0, 0, float(size.x), float(size.y)});
        for (const Engine::Rect& rect : copied.Rects()) {
            _copyPart(_display, _drawable, int(rect.x), int(rect.y), int(rect.width), int(rect.height));
        }
        _copiedLast = true;
        return _ages.Shown(false);
    }
    _copiedLast = false;
    _ages.Shown(true);
    SDL_GL_SwapWindow(_window);
}

}  // namespace Platform
