/*
 * Keeps a step's message on its point of the board by comparing, in each late update, the camera's
 * view with the one it was last placed for.
 */
#include "game/level/first_level/tutorial_step.h"

#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "game/level/tutorial/tutorial_bubble.h"
#include "game/level/tutorial/tutorial_view.h"

namespace Game {

TutorialStep& TutorialStep::Build(Engine::Node& root, std::string_view message) {
    root.SetActive(false);
    auto& step = root.Add<TutorialStep>();
    step.tutorialBar = TutorialBubble::Build(TutorialView::Foreground(root).AddChild("Message"), message);
    return step;
}

void TutorialStep::SetTutorialBarPosition(float x, float y) {
    _barPosition = Engine::Vec2(x, y);
    _placedView = Engine::Camera::MainView();
    tutorialBar->PlaceAt(*_barPosition);
}

void TutorialStep::OnLateUpdate() {
    // Before a position has been set there is nothing to restore.
    if (_barPosition && Engine::Camera::MainView() != _placedView)
        SetTutorialBarPosition(_barPosition->x, _barPosition->y);
}

}  // namespace Game
