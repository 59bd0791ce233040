/*
 * Sets up the canvas and board variants of the tutorial handler, which differ in how they lift
 * nodes and in the units of their text offset. On the canvas the dimmer takes order 5, so a
 * highlight of order 1 lands on 6, just above it.
 */
#include "game/level/tutorial/tutorial_handlers.h"

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Game {

using namespace Engine;

CanvasTutorialHandler& CanvasTutorialHandler::Build(Node& root) {
    auto& handler = root.Add<CanvasTutorialHandler>();
    handler.BuildView(BASE_TUTORIAL_CANVAS_SORTING_ORDER);
    return handler;
}

void CanvasTutorialHandler::Highlight(Node& target, int sortingOrder) {
    _highlights.LiftFromCanvas(target, BASE_TUTORIAL_CANVAS_SORTING_ORDER + sortingOrder);
}

Vec2 CanvasTutorialHandler::TextOffset() const {
    // An offset of 108 on a canvas 1080 wide, with a view 10 wide, is 1 world unit.
    return Vec2(CurrentConfig().textBoxCustomPositionOffset) * Camera::MainView().width / Canvas::ScreenSize().x;
}

GameplayTutorialHandler& GameplayTutorialHandler::Build(Node& root) {
    auto& handler = root.Add<GameplayTutorialHandler>();
    handler.BuildView(0);
    return handler;
}

}  // namespace Game
