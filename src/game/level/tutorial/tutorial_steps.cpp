/*
 * Decides when a tutorial step is over: after a number of presses, a click on one button, or a
 * listed game action. Each kind starts listening in OnStart and reports through EndStep, which
 * raises StepEnded. The steps do not call their own OnEnd; the listener does, and there the
 * subscriptions are removed.
 */
#include "game/level/tutorial/tutorial_steps.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "engine/ui/controls/button.h"
#include "game/level/game_director.h"

namespace Game {

std::shared_ptr<BaseTutorialStep> BaseTutorialStep::Create(TutorialStepConfig config) {
    switch (config.progressConditionType) {
        case TutorialStepType::ManualClick: return std::make_shared<ManualClickTutorialStep>(std::move(config));
        case TutorialStepType::GameActionType: return std::make_shared<GameActionTypeTutorialStep>(std::move(config));
        default: return std::make_shared<AutoClickTutorialStep>(std::move(config));
    }
}

void BaseTutorialStep::OnStart() {
    if (Config().onTutorialStepStartCallback) Config().onTutorialStepStartCallback();
}

void BaseTutorialStep::OnEnd() {
    if (Config().onTutorialStepEndCallback) Config().onTutorialStepEndCallback();
}

void BaseTutorialStep::EndStep() {
    // Listeners may drop the last outside share of this step, yet the event is still needed for
    // Clear. Clearing it means that a later EndStep reaches nobody.
    const auto self = shared_from_this();
    StepEnded.Raise();
    StepEnded.Clear();
}

void AutoClickTutorialStep::OnStart() {
    BaseTutorialStep::OnStart();
    _remainingClickCount = Config().clickCountTillEnd;
}

void AutoClickTutorialStep::OnUpdate() {
    if (!Engine::Input::PointerWentDown()) return;
    if (Config().onClickCallback) Config().onClickCallback();
    // With a count of 3 the presses leave 2, 1 and 0, and the third ends the step. A count of zero
    // or less ends it on the first press.
    if (--_remainingClickCount <= 0) EndStep();
}

void ManualClickTutorialStep::OnStart() {
    BaseTutorialStep::OnStart();
    Config().targetButton->onClick.Add(this, [this] { EndStep(); });
}

void ManualClickTutorialStep::OnEnd() {
    BaseTutorialStep::OnEnd();
    // The button may be gone by the time the step ends.
    if (Config().targetButton) Config().targetButton->onClick.RemoveAll(this);
}

void GameActionTypeTutorialStep::OnStart() {
    BaseTutorialStep::OnStart();
    if (const auto hub = GameDirector::EventDispatcher()) {
        hub->GameActionProceeded.Add(this, &GameActionTypeTutorialStep::OnGameActionProceeded);
    }
}

void GameActionTypeTutorialStep::OnEnd() {
    BaseTutorialStep::OnEnd();
    if (const auto hub = GameDirector::EventDispatcher()) hub->GameActionProceeded.RemoveAll(this);
}

void GameActionTypeTutorialStep::OnGameActionProceeded(GameActionType action) {
    // One match is enough, and an empty list matches no action.
    if (std::ranges::count(Config().endingGameActionTypes, action) > 0) EndStep();
}

}  // namespace Game
