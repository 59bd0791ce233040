// The part of the window that the game fills, in pixels with the origin at its bottom left. A window wider than 4:5 or
// taller than 9:21 gets bars around it.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine::Screen {

inline constexpr Vec2 kReferenceSize{1080, 1920};
// Width over height, the bounds of the screen's shape.
inline constexpr float kNarrowest = 9.0f / 21;
inline constexpr float kWidest = 4.0f / 5;

Vec2 Size();
inline float Aspect() {
    return Size().x / Size().y;
}
// What notches and system bars leave free; all of the screen unless the host says otherwise.
Rect SafeArea();

// The whole window, and where the screen lies in it.
Vec2 WindowSize();
Rect Viewport();
// A window pixel counted from the top left, as a screen point; and back.
Vec2 FromWindow(Vec2 pixel);
Vec2 ToWindow(Vec2 point);

// For the host.
void SetWindowSize(Vec2 size);
void SetSafeArea(std::optional<Rect> area);

// Raised when the window's size or the safe area has changed, as it may between frames: a paused window that is
// resized is drawn again without a frame, so what fits itself to the screen listens here rather than in its updates.
Event<>& Changed();

}  // namespace Engine::Screen
