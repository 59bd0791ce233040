// Raw pointers and keys. The host posts what happens; each frame sees what was posted before it began.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "engine/core/math.h"

namespace Engine {

enum class Key { Escape, Space, Enter, Backspace, Delete, Up, Down, Left, Right, LeftShift, RightControl, S };
BOOST_DESCRIBE_ENUM(Key, Escape, Space, Enter, Backspace, Delete, Up, Down, Left, Right, LeftShift, RightControl, S)

struct PointerInput {
    enum class Phase { Down, Move, Up, Cancel, Wheel };
    static constexpr int kMouse = -1;

    Phase phase = Phase::Move;
    // The mouse, or a finger counted from 0.
    int id = kMouse;
    // A screen point.
    Vec2 position{};
    // Notches, for Phase::Wheel.
    Vec2 wheel{};
};

namespace Input {

// These ignore whatever lies under the pointer.
bool PointerWentDown();
bool PointerWentUp();
bool IsPointerHeld();
Vec2 PointerPosition();
std::span<const PointerInput> PointerInputs();

// Both are false while the keyboard is captured.
bool KeyWentDown(Key key);
bool IsKeyHeld(Key key);

// Whatever takes the keyboard for itself captures it: a focused text field, which reads it through KeyPresses and
// TypedText, or a screen that holds every input. It is one flag, not a count: whoever releases it lets go of every
// holder's capture. A release counts from the next frame, so that the key which ended the editing reaches nobody else.
void SetKeyboardCaptured(bool captured);
bool IsKeyboardCaptured();
std::span<const Key> KeyPresses();
std::string_view TypedText();

// For the host.
void PostPointer(const PointerInput& input);
void PostKey(Key key, bool down);
void PostText(std::string_view text);
// Lets go of every pointer and key, as when the window loses the focus.
void PostReleaseAll();

// For the frame loop.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
