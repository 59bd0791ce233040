#include "platform/window/window_host.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <thread>

#include <SDL.h>

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/screen.h"
#include "platform/graphics/gl_window.h"

namespace Platform {
namespace {

namespace Runtime = Engine::Runtime;
using Seconds = std::chrono::duration<double>;

// The loop notices a signal only when it wakes.
constexpr int kPausedWakeMilliseconds = 250;

volatile std::sig_atomic_t quitSignal = 0;

void NoteQuitSignal(int) {
    quitSignal = 1;
}

// Turns SIGINT, SIGTERM and SIGHUP (the terminal that started the game was closed) into an orderly quit for as long
// as it lives, and puts back what was there before.
class QuitSignals {
public:
    QuitSignals() {
        quitSignal = 0;
        struct sigaction action{};
        action.sa_handler = NoteQuitSignal;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], nullptr, &_before[i]);
            // Started under nohup, the game is to outlive its terminal.
            if (kSignals[i] == SIGHUP && _before[i].sa_handler == SIG_IGN) continue;
            sigaction(kSignals[i], &action, nullptr);
        }
    }
    ~QuitSignals() {
        for (size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], &_before[i], nullptr);
        }
    }
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction _before[std::size(kSignals)]{};
};

// Ctrl+Q, as on any desktop, and with a text field in use too.
bool IsQuitKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_q && (event.key.keysym.mod & KMOD_CTRL) != 0;
}

}  // namespace

WindowHost::WindowHost(GlWindow& window) : _window(window), _input(window) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // For checking what the window shows against frames drawn whole, and for seeing what each frame paints.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && std::string_view(value) == "1";
    };
    if (set("PANTRY_WHOLE_FRAMES")) Engine::Renderer::SetDrawWhole(true);
    if (set("PANTRY_SHOW_PAINTED")) Engine::Renderer::SetShowPainted(true);
    Engine::Screen::SetWindowSize(_window.PixelSize());
}

void WindowHost::Run() {
    const QuitSignals signals;
    _lastFrame = _nextFrame = Clock::now();
    while (!_closed) {
        SDL_Event event;
        if (Runtime::IsPaused() && SDL_WaitEventTimeout(&event, kPausedWakeMilliseconds) != 0) Handle(event);
        while (SDL_PollEvent(&event) != 0) {
            Handle(event);
        }
        if (quitSignal != 0) _closed = true;
        if (Runtime::IsPaused() || _closed) continue;
        RunFrame();
        SleepUntilNextFrame();
    }
    Runtime::Quit();
}

void WindowHost::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT || IsQuitKey(event)) _closed = true;
    if (event.type == SDL_APP_WILLENTERBACKGROUND) Leave();
    if (event.type == SDL_APP_DIDENTERFOREGROUND) Return();
    if (event.type != SDL_WINDOWEVENT) {
        if (!Runtime::IsPaused()) _input.Post(event);
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return Leave();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Return();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            // The window may have lost what it showed.
            _mustShow = true;
            Engine::Screen::SetWindowSize(_window.PixelSize());
            // A paused game still shows its last scene, fitted to the new size.
            if (Runtime::IsPaused()) Runtime::Redraw([this] { Draw(); });
            return;
        default: return;
    }
}

void WindowHost::Leave() {
    if (Runtime::IsPaused()) return;
    // The boot clock, as it alone runs on while the machine sleeps.
    _leftAt = Engine::Clock::SecondsSinceBoot();
    Runtime::Pause();
}

void WindowHost::Return() {
    if (!Runtime::IsPaused()) return;
    Runtime::Resume(Engine::Clock::SecondsSinceBoot() - _leftAt);
    _lastFrame = _nextFrame = Clock::now();
}

void WindowHost::RunFrame() {
    const Clock::time_point now = Clock::now();
    Runtime::RunFrame(Seconds(now - std::exchange(_lastFrame, now)).count(), [this] { Draw(); });
}

void WindowHost::Draw() {
    Engine::Renderer::BuildFrame();
    // A frame that would look just like the one on screen is neither drawn nor shown: the window goes on showing it.
    const bool mustShow = std::exchange(_mustShow, false);
    if (!mustShow && Engine::Renderer::RepeatsLastSubmit(_window.Device())) return;
    Engine::Renderer::Submit(_window.Device());
    const Engine::Region changed = Engine::Renderer::Shown();
    _window.Present(mustShow ? Engine::Region::Everywhere() : changed);
}

void WindowHost::SleepUntilNextFrame() {
    const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / Runtime::TargetFrameRate()));
    // A late frame is not made up for.
    _nextFrame = std::max(_nextFrame + period, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace Platform
