#include "platform/graphics/gl_window.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/graphics/back_buffer.h"
#include "platform/graphics/gl_device.h"
#include "platform/graphics/x11_glx.h"

namespace Platform {
namespace {

constexpr glm::ivec2 kFallbackSize{540, 960};
constexpr glm::ivec2 kSmallestSize{270, 480};
constexpr int kTitleBarAllowance = 64;

glm::ivec2 LargestPortraitSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackSize;
    const int height = std::min(desktop.h - kTitleBarAllowance, desktop.w * 16 / 9);
    return glm::max(glm::ivec2(height * 9 / 16, height), kSmallestSize);
}

// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackToUnseenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

constexpr const char* kNoDisplay = "There is no display. Start the game from a desktop, or set DISPLAY.";

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Without either variable no desktop can be reached, and trying each driver in turn only fills the terminal with their
// complaints. A driver named in SDL_VIDEODRIVER, such as one that draws on the console, is still tried.
bool NoDesktopNamed() {
    return Variable("DISPLAY").empty() && Variable("WAYLAND_DISPLAY").empty() &&
           SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

// On X11 SDL makes the context through GLX, unless told to use EGL before its video starts. A software driver presents
// a GLX window's frames through shared memory, and an EGL window's by sending every pixel down the display's socket,
// which costs the display server more than the frame took to draw. SDL_VIDEO_X11_FORCE_EGL=1 in the environment keeps
// to EGL.
bool MayUseGlx(bool offscreen) {
    const std::string_view driver = Variable("SDL_VIDEODRIVER");
    if (offscreen || Variable("DISPLAY").empty() || !(driver.empty() || driver == "x11")) return false;
    return Variable("SDL_VIDEO_X11_FORCE_EGL").empty() || !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

// Whether the context will be made through GLX.
bool StartVideo(bool offscreen, bool glx) {
    // The host turns signals into an orderly quit itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, glx ? "0" : "1", SDL_HINT_OVERRIDE);
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if ((!offscreen && NoDesktopNamed()) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToUnseenDriver()) {
        throw std::runtime_error(kNoDisplay);
    }
    return glx && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

}  // namespace

// A GLX context that the driver cannot make is refused by the display, and Xlib ends the process on that, where EGL
// fails and says so. So the window is made through GLX with the display's refusals caught, and made again through EGL
// when anything was refused or failed.
GlWindow::GlWindow(const Options& options) {
    bool again = false;
    if (StartVideo(options.offscreen, MayUseGlx(options.offscreen))) {
        const XErrorTrap trap;
        try {
            Open(options);
            if (!trap.Refused(_window)) return;
        } catch (const std::runtime_error&) {
        }
        // Closing the display hands it the refusals still on their way, so the trap stays until then.
        Close();
        again = true;
    }
    try {
        if (again) StartVideo(options.offscreen, false);
        Open(options);
    } catch (const std::runtime_error& failure) {
        Close();
        throw std::runtime_error(fmt::format(
            "OpenGL ES 2 is not available ({}). Install a graphics driver, or libegl-mesa0 and libgl1-mesa-dri.",
            failure.what()));
    }
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Open(const Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const glm::ivec2 size = options.size != glm::ivec2(0) ? options.size : LargestPortraitSize();
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (_window != nullptr) _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) throw std::runtime_error(SDL_GetError());
    if (!options.offscreen) SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // Through EGL a frame is painted into the device's copy of the last one, and swapped whole.
    if (!options.offscreen && GlxContextIsCurrent()) _backBuffer = std::make_unique<BackBuffer>(_window);
    _device = std::make_unique<GlDevice>(_backBuffer && _backBuffer->Lasts() ? _backBuffer.get() : nullptr);
}

void GlWindow::Close() {
    _device.reset();
    _backBuffer.reset();
    if (_context != nullptr) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window != nullptr) SDL_DestroyWindow(std::exchange(_window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Engine::GraphicsDevice& GlWindow::Device() {
    return *_device;
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

float GlWindow::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    return width > 0 ? float(PixelSize().x) / float(width) : 1;
}

void GlWindow::SetIcon(Engine::Sprite icon) {
    if (!icon) return;
    Engine::Bitmap bitmap(int(icon.Size().x), int(icon.Size().y));
    // SDL wants straight alpha, which is how a sprite gives its pixels.
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Engine::Color color = icon.PixelAt(Engine::Vec2(x, bitmap.height - 1 - y) + 0.5f) * 255;
            bitmap.At(x, y) = {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b), uint8_t(color.a)};
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void GlWindow::Present(const Engine::Region& changed) {
    if (!_backBuffer) return SDL_GL_SwapWindow(_window);
    _backBuffer->Present(changed);
}

}  // namespace Platform
