/*
 * Sorts each SDL event by type and posts it to Engine::Input as a pointer, key or text input; the
 * rest are dropped. Mouse and touch positions are first brought to window pixels, each from its
 * own unit, and then pass through Engine::Screen::FromWindow. Only touch keeps state between
 * events: a finger holds one place in _fingers from its press to its release, and that place is
 * the id the engine sees.
 */
#include "platform/window/sdl_input.h"

#include <algorithm>

#include <SDL.h>

#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "platform/graphics/gl_window.h"

namespace Platform {
namespace {

using Engine::Key;
using Engine::Vec2;
using Phase = Engine::PointerInput::Phase;

// Several SDL codes may share one engine key, as both Enter keys do. A code that is not listed
// posts nothing.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},      {SDLK_AC_BACK, Key::Escape},
    {SDLK_SPACE, Key::Space},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},     {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},      {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},          {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},        {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RCTRL, Key::RightControl}, {SDLK_s, Key::S},
};

void PostKey(const SDL_KeyboardEvent& event) {
    // A held key repeats only while text is being edited.
    if (event.repeat != 0 && !Engine::Input::IsKeyboardCaptured()) return;
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym) Engine::Input::PostKey(key, event.type == SDL_KEYDOWN);
    }
}

}  // namespace

void SdlInput::Post(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return PostMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return PostFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Engine::Input::PostText(event.text.text);
        default: return;
    }
}

void SdlInput::PostMouse(const SDL_Event& event) const {
    const auto post = [this](Uint32 device, Phase phase, int x, int y, Vec2 wheel = {}) {
        // SDL echoes every touch as a mouse event.
        if (device == SDL_TOUCH_MOUSEID) return;
        // SDL gives mouse positions in window units, not pixels: at a density of 2, (100, 50)
        // becomes (200, 100).
        const Vec2 position = Engine::Screen::FromWindow(Vec2(x, y) * _window.PixelDensity());
        Engine::Input::PostPointer({.phase = phase, .position = position, .wheel = wheel});
    };
    if (event.type == SDL_MOUSEMOTION) {
        post(event.motion.which, Phase::Move, event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEWHEEL) {
        const SDL_MouseWheelEvent& wheel = event.wheel;
        post(wheel.which, Phase::Wheel, wheel.mouseX, wheel.mouseY, {wheel.preciseX, wheel.preciseY});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        // Presses and releases of the other buttons post nothing.
        const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up;
        post(event.button.which, phase, event.button.x, event.button.y);
    }
}

void SdlInput::PostFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    auto finger = std::ranges::find(_fingers, std::optional<int64_t>(touch.fingerId));
    if (finger == _fingers.end()) {
        // A move or release of a finger whose press was not seen has no id to go by.
        if (event.type != SDL_FINGERDOWN) return;
        // The lowest free place is taken. With fingers 0 and 1 down, lifting 0 and pressing again
        // gives the new one 0, while the other stays 1.
        finger = std::ranges::find(_fingers, std::optional<int64_t>());
        // Growing the vector may move it, so the iterator is taken anew.
        if (finger == _fingers.end()) finger = _fingers.emplace(finger);
        *finger = touch.fingerId;
    }

    Phase phase = Phase::Move;
    if (event.type == SDL_FINGERDOWN) phase = Phase::Down;
    if (event.type == SDL_FINGERUP) phase = Phase::Up;
    // Touch positions are fractions of the window: 0.5 across 1080 pixels is 540.
    const Vec2 position = Engine::Screen::FromWindow(Vec2(touch.x, touch.y) * Engine::Screen::WindowSize());
    Engine::Input::PostPointer({.phase = phase, .id = int(finger - _fingers.begin()), .position = position});
    // Emptied only after the release is posted, and not erased, which would shift the ids of the
    // fingers behind it.
    if (phase == Phase::Up) finger->reset();
}

}  // namespace Platform
