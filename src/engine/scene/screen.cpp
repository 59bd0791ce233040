#include "engine/scene/screen.h"

#include <cmath>
#include <utility>

#include "engine/core/immortal.h"

namespace Engine::Screen {
namespace {

struct State {
    Vec2 windowSize = kReferenceSize;
    std::optional<Rect> safeArea;
    Event<> changed;
};

State& TheState() {
    return Immortal<State>();
}

}  // namespace

Vec2 Size() {
    const Vec2 window = TheState().windowSize;
    return {std::min(window.x, std::ceil(window.y * kWidest)), std::min(window.y, std::ceil(window.x / kNarrowest))};
}

Rect SafeArea() {
    return TheState().safeArea.value_or(Rect::FromMinMax(Vec2(0), Size()));
}

Vec2 WindowSize() {
    return TheState().windowSize;
}

Rect Viewport() {
    const Vec2 corner = glm::floor((TheState().windowSize - Size()) / 2.0f);
    return Rect::FromMinMax(corner, corner + Size());
}

Vec2 FromWindow(Vec2 pixel) {
    return Vec2(pixel.x, TheState().windowSize.y - pixel.y) - Viewport().Min();
}

Vec2 ToWindow(Vec2 point) {
    const Vec2 inWindow = point + Viewport().Min();
    return {inWindow.x, TheState().windowSize.y - inWindow.y};
}

void SetWindowSize(Vec2 size) {
    if (std::exchange(TheState().windowSize, glm::max(size, Vec2(1))) != WindowSize()) TheState().changed.Raise();
}

void SetSafeArea(std::optional<Rect> area) {
    if (std::exchange(TheState().safeArea, area) != area) TheState().changed.Raise();
}

Event<>& Changed() {
    return TheState().changed;
}

}  // namespace Engine::Screen
