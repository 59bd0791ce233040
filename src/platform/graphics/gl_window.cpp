#include "platform/graphics/gl_window.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/graphics/gl_device.h"
#include "platform/graphics/glx_probe.h"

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
// which costs the display server more than the frame took to draw. But GLX ends the process when the driver cannot
// make a context, where EGL fails and says so: GLX is used only once a context of its own has been made on the side.
// SDL_VIDEO_X11_FORCE_EGL in the environment still decides.
bool UseGlx(bool offscreen, std::optional<GlxProbe>& probe) {
    const std::string_view driver = Variable("SDL_VIDEODRIVER");
    if (offscreen || Variable("DISPLAY").empty() || !(driver.empty() || driver == "x11")) return false;
    if (!Variable("SDL_VIDEO_X11_FORCE_EGL").empty()) {
        return !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
    }
    return probe.emplace().CanMakeEs2Context();
}

GlWindow::Interface StartVideo(bool offscreen, std::optional<GlxProbe>& probe) {
    // The host turns signals into an orderly quit itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!offscreen && NoDesktopNamed()) throw std::runtime_error(kNoDisplay);
    const bool glx = UseGlx(offscreen, probe);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, glx ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToUnseenDriver()) throw std::runtime_error(kNoDisplay);
    return glx && std::string_view(SDL_GetCurrentVideoDriver()) == "x11" ? GlWindow::Interface::Glx
                                                                         : GlWindow::Interface::Egl;
}

}  // namespace

GlWindow::GlWindow(const Options& options) {
    // Kept until the window's context is made.
    std::optional<GlxProbe> probe;
    _interface = StartVideo(options.offscreen, probe);
    try {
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
    _device = std::make_unique<GlDevice>();
}

void GlWindow::Close() {
    _device.reset();
    if (_context != nullptr) SDL_GL_DeleteContext(_context);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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

void GlWindow::Present() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace Platform
