// A window, or a surface that nobody sees, with an OpenGL ES 2 context and the engine's graphics device on it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/graphics_device.h"
#include "engine/render/sprite.h"

struct SDL_Window;

namespace Platform {

class BackBuffer;
class GlDevice;

class GlWindow {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{};       // Zero opens a portrait window as large as fits the desktop.
        bool offscreen = false;  // Needs no display.
        bool vsync = true;
    };

    // Starts SDL's video and events. Throws std::runtime_error, with one line that tells the player what to do, when
    // there is no display or no GL.
    explicit GlWindow(const Options& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    Engine::GraphicsDevice& Device();
    SDL_Window* Handle() const { return _window; }

    // The surface in pixels, and how many of them make one unit of SDL's pointer positions.
    glm::ivec2 PixelSize() const;
    float PixelDensity() const;

    void SetIcon(Engine::Sprite icon);
    // Shows what the device drew since the last time: where the window system allows it, only `changed`, which
    // Engine::Renderer::Shown gives; all of it, as the window needs when it has lost what it showed, by default.
    void Present(const Engine::Region& changed = Engine::Region::Everywhere());

private:
    void Open(const Options& options);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<BackBuffer> _backBuffer;
    std::unique_ptr<GlDevice> _device;
};

}  // namespace Platform
