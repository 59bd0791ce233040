/*
 * Plays a popup's transitions, picked by an identifier that the first show settles, and keeps
 * raycasts off from the start of hiding until it is over, when they come back for the next show.
 */
#include "game/kit/animated_panel_controller.h"

#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"

namespace Game {

using namespace Engine;

void AnimatedPanelController::BeforeShowing() {
    SetIdentifer();
}

void AnimatedPanelController::BeforeHiding() {
    CanvasGroup().SetBlocksRaycasts(false);
}

void AnimatedPanelController::AfterHiding() {
    CanvasGroup().SetBlocksRaycasts(true);
}

void AnimatedPanelController::SetIdentifer() {
    if (_identifier.empty() && _useNameAsIdentifier) _identifier = Strings::Replace(GetNode().Name(), "(Clone)", "");
}

Task<> AnimatedPanelController::EnterRoutine(bool push, bool playAnimation) {
    if (!push) co_return;
    // An exit leaves the alpha at 0, so it must be 1 before the transition starts.
    SetAlpha(1);
    if (playAnimation) co_await _animationContainer.Enter(_identifier)(GetNode());
}

Task<> AnimatedPanelController::ExitRoutine(bool push, bool playAnimation) {
    if (push) co_return;
    if (playAnimation) co_await _animationContainer.Exit(_identifier)(GetNode());
    SetAlpha(0);
}

}  // namespace Game
