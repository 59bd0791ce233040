#include "platform/window/window_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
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

}  // namespace
}  // namespace Platform
