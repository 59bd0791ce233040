#include "engine/scene/screen.h"

#include <cmath>

namespace Engine::Screen {
namespace {

Vec2 windowSize = kReferenceSize;
std::optional<Rect> safeArea;

}  // namespace

Vec2 Size() {
    return {std::min(windowSize.x, std::ceil(windowSize.y * kWidest)),
            std::min(windowSize.y, std::ceil(windowSize.x / kNarrowest))};
}

Rect SafeArea() {
    return safeArea.value_or(Rect::FromMinMax(Vec2(0), Size()));
}

Vec2 WindowSize() {
    return windowSize;
}

Rect Viewport() {
    const Vec2 corner = glm::floor((windowSize - Size()) / 2.0f);
    return Rect::FromMinMax(corner, corner + Size());
}

Vec2 FromWindow(Vec2 pixel) {
    return Vec2(pixel.x, windowSize.y - pixel.y) - Viewport().Min();
}

Vec2 ToWindow(Vec2 point) {
    const Vec2 inWindow = point + Viewport().Min();
    return {inWindow.x, windowSize.y - inWindow.y};
}

void SetWindowSize(Vec2 size) {
    windowSize = glm::max(size, Vec2(1));
}

void SetSafeArea(std::optional<Rect> area) {
    safeArea = area;
}

}  // namespace Engine::Screen
