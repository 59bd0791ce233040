#include "platform/graphics/back_buffer.h"

#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include "platform/graphics/extensions.h"
#include "platform/graphics/x11_glx.h"

namespace Platform {
namespace {

constexpr int kGlxBackBufferAge = 0x20F4;

template <class Function>
Function Extension(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// The rectangles as the window system takes them, x, y, width and height after one another: none for all of it.
std::vector<int32_t> Boxes(const Engine::Region& area) {
    std::vector<int32_t> boxes;
    for (const Engine::Rect& rect : area.Rects()) {
        boxes.insert(boxes.end(), {int32_t(rect.x), int32_t(rect.y), int32_t(rect.width), int32_t(rect.height)});
    }
    return boxes;
}

}  // namespace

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

BackBuffer::BackBuffer(SDL_Window* window, bool glx) : _window(window) {
    if (glx) {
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
            _queryAge = _queryDrawable != nullptr;
        }
        if (NamesExtension(extensions, "GLX_MESA_copy_sub_buffer")) {
            _copyPart = Extension<decltype(_copyPart)>("glXCopySubBufferMESA");
        }
        return;
    }
    const auto display = Loaded<decltype(&eglGetCurrentDisplay)>("libEGL.so.1", "eglGetCurrentDisplay");
    const auto surface = Loaded<decltype(&eglGetCurrentSurface)>("libEGL.so.1", "eglGetCurrentSurface");
    const auto query = Loaded<decltype(&eglQueryString)>("libEGL.so.1", "eglQueryString");
    if (display == nullptr || surface == nullptr || query == nullptr) return;
    _display = display();
    _surface = surface(EGL_DRAW);
    if (_display == EGL_NO_DISPLAY || _surface == EGL_NO_SURFACE) return;
    const char* extensions = query(_display, EGL_EXTENSIONS);
    if (NamesExtension(extensions, "EGL_EXT_buffer_age") || NamesExtension(extensions, "EGL_KHR_partial_update")) {
        _querySurface = Loaded<decltype(_querySurface)>("libEGL.so.1", "eglQuerySurface");
        _queryAge = _querySurface != nullptr;
    }
    if (_queryAge && NamesExtension(extensions, "EGL_KHR_partial_update")) {
        _setDamage = Extension<decltype(_setDamage)>("eglSetDamageRegionKHR");
    }
    if (NamesExtension(extensions, "EGL_KHR_swap_buffers_with_damage")) {
        _swapWithDamage = Extension<decltype(_swapWithDamage)>("eglSwapBuffersWithDamageKHR");
    } else if (NamesExtension(extensions, "EGL_EXT_swap_buffers_with_damage")) {
        _swapWithDamage = Extension<decltype(_swapWithDamage)>("eglSwapBuffersWithDamageEXT");
    }
}

int BackBuffer::Age() const {
    if (_copiedLast) return 1;
    if (!_queryAge) return 0;
    if (_queryDrawable != nullptr) {
        unsigned age = 0;
        _queryDrawable(_display, _drawable, kGlxBackBufferAge, &age);
        return _ages.InFrames(int(age));
    }
    int32_t age = 0;
    return _querySurface(_display, _surface, EGL_BUFFER_AGE_EXT, &age) != 0 ? _ages.InFrames(age) : 0;
}

void BackBuffer::WillPaint(const Engine::Region& area, glm::ivec2 size) {
    // A software driver looks at the window's size again only after a swap: one that has been shown by copies alone
    // would go on painting at its old size.
    if (std::exchange(_size, size) != size && _copiedLast) {
        SDL_GL_SwapWindow(_window);
        _copiedLast = false;
        _ages.SwappedAgain();
    }
    if (_setDamage == nullptr) return;
    std::vector<int32_t> boxes = Boxes(area);
    _setDamage(_display, _surface, boxes.data(), int32_t(boxes.size() / 4));
}

// Whole frames are swapped where the back buffer's age is known after a swap. Where it is not, and a part can be
// copied, they are copied whole too, so that the back buffer still holds them for the next frame.
void BackBuffer::Present(const Engine::Region& changed) {
    if (_copyPart != nullptr && (!changed.IsEverywhere() || !_queryAge)) {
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
    if (_swapWithDamage != nullptr && !changed.IsEverywhere() && !changed.IsEmpty()) {
        const std::vector<int32_t> boxes = Boxes(changed);
        if (_swapWithDamage(_display, _surface, boxes.data(), int32_t(boxes.size() / 4)) != 0) return;
    }
    SDL_GL_SwapWindow(_window);
}

}  // namespace Platform
