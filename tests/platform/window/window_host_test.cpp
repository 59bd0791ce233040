#include "platform/window/window_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "platform/graphics/gl_window.h"

namespace Platform {
namespace {

void PressKey(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
}

// Presses Q, a while later Ctrl+Q, and closes the window if the game is still running long after that.
class Keyboard final : public Engine::Component {
public:
    static inline int frames = 0;

private:
    void OnUpdate() override {
        ++frames;
        if (frames == 3) PressKey(SDLK_q, KMOD_NONE);
        if (frames == 6) PressKey(SDLK_q, KMOD_RCTRL);
        if (frames == 120) {
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
        }
    }
};

TEST(WindowHost, CtrlQQuitsAsClosingTheWindowDoes) {
    GlWindow window({.size = {90, 160}, .offscreen = true});
    WindowHost host(window);
    int suspended = 0;
    Engine::Runtime::Suspending().Add([&] { ++suspended; });
    Engine::Node::Create("Keyboard").Add<Keyboard>();

    host.Run();
    // The frame that pressed Ctrl+Q was the last: not Q's, and not the one that closed the window.
    EXPECT_EQ(Keyboard::frames, 6);
    EXPECT_TRUE(Engine::Runtime::IsQuitting());
    EXPECT_EQ(suspended, 1);
}

void PushWindowEvent(SDL_Window* window, SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = Uint8(id);
    event.window.data1 = data1;
    event.window.data2 = data2;
    SDL_PushEvent(&event);
}

// On its second frame the window loses the focus, is made smaller and is closed, all before another frame could run.
class Resizer final : public Engine::Component {
public:
    static inline SDL_Window* window = nullptr;
    static inline int frames = 0;

private:
    void OnUpdate() override {
        if (++frames != 2) return;
        PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
        SDL_SetWindowSize(window, 60, 100);
        PushWindowEvent(window, SDL_WINDOWEVENT_SIZE_CHANGED, 60, 100);
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    }
};

TEST(WindowHost, APausedWindowThatIsResizedIsLaidOutAndDrawnAtItsNewSizeWithoutAFrame) {
    GlWindow window({.size = {90, 160}, .offscreen = true});
    WindowHost host(window);
    Resizer::window = window.Handle();
    Engine::Node::Create("Camera").Add<Engine::Camera>();
    Engine::Node& canvas = Engine::Node::Create("Canvas");
    canvas.Add<Engine::Canvas>();
    Engine::Node::Create("Resizer").Add<Resizer>();
    int changes = 0;
    Engine::Screen::Changed().Add([&] { ++changes; });
    // The quit's, the last, comes before the scene is destroyed.
    Engine::Vec2 canvasSize{};
    Engine::Runtime::Suspending().Add([&] { canvasSize = canvas.Size(); });

    host.Run();
    EXPECT_EQ(Resizer::frames, 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Engine::Screen::WindowSize(), Engine::Vec2(60, 100));
    // No frame ran after the pause, so the canvas was fitted to the new size by the repaint.
    EXPECT_EQ(canvasSize, Engine::Canvas::ScreenSize());
    EXPECT_FLOAT_EQ(canvasSize.y / canvasSize.x, 100.0f / 60);
}

}  // namespace
}  // namespace Platform
