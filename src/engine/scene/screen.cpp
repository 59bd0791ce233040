/*
 * Works out the screen's size and viewport from the window's size and converts points between the
 * two. SetWindowSize stores both results, and the getters read them back.
 */
#include "engine/scene/screen.h"

#include <cmath>
#include <utility>

#include "engine/core/immortal.h"

namespace Engine::Screen {
namespace {

Vec2 SizeIn(Vec2 window) {
    // Each side is cut only when the other is too short for it: a window of 1920 by 1080 gives 864
    // by 1080, with the viewport starting at x = 528.
    return {std::min(window.x, std::ceil(window.y * kWidest)), std::min(window.y, std::ceil(window.x / kNarrowest))};
}

Rect ViewportIn(Vec2 window) {
    const Vec2 size = SizeIn(window);
    // Rounded down to whole pixels, so an odd pixel left over goes to the right or top bar.
    const Vec2 corner = glm::floor((window - size) / 2.0f);
    return Rect::FromMinMax(corner, corner + size);
}

struct State {
    Vec2 windowSize = kReferenceSize;
    // Of that window, worked out when its size is set: every frame asks for them, and more than once.
    Vec2 size = SizeIn(kReferenceSize);
    Rect viewport = ViewportIn(kReferenceSize);
    std::optional<Rect> safeArea;
    Event<> changed;
};

State& TheState() {
    return Immortal<State>();
}

}  // namespace

Vec2 Size() {
    return TheState().size;
}

Rect SafeArea() {
    return TheState().safeArea.value_or(Rect::FromMinMax(Vec2(0), Size()));
}

[[gnu::hot]] Vec2 WindowSize() {
    return TheState().windowSize;
}

[[gnu::hot]] Rect Viewport() {
    return TheState().viewport;
}

Vec2 FromWindow(Vec2 pixel) {
    return Vec2(pixel.x, TheState().windowSize.y - pixel.y) - Viewport().Min();
}

Vec2 ToWindow(Vec2 point) {
    const Vec2 inWindow = point + Viewport().Min();
    return {inWindow.x, TheState().windowSize.y - inWindow.y};
}

void SetWindowSize(Vec2 size) {
    State& state = TheState();
    // At least one pixel each way, so Aspect never divides by zero.
    const Vec2 was = std::exchange(state.windowSize, glm::max(size, Vec2(1)));
    state.size = SizeIn(state.windowSize);
    state.viewport = ViewportIn(state.windowSize);
    // Raised last, so that listeners read the new size and viewport.
    if (was != state.windowSize) state.changed.Raise();
}

void SetSafeArea(std::optional<Rect> area) {
    if (std::exchange(TheState().safeArea, area) != area) TheState().changed.Raise();
}

Event<>& Changed() {
    return TheState().changed;
}

}  // namespace Engine::Screen
