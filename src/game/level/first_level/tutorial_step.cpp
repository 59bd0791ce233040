#include "game/level/first_level/tutorial_step.h"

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
    tutorialBar->PlaceAt({x, y});
}

}  // namespace Game
