// Plays one tutorial, step by step, with a dimmer, a speech bubble and a hand. Its subclasses know how to lift their
// kind of object above the dimmer.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/level/tutorial/highlights.h"
#include "game/level/tutorial/tutorial_step_config.h"

namespace Game {

class BaseTutorialStep;
class TutorialBubble;
class TutorialHand;

class BaseTutorialHandler : public Engine::Component {
public:
    Engine::Event<> OnTutorialStart;
    Engine::Event<> OnTutorialEnd;

    bool HasActiveTutorial() const { return _currentTutorialStep || !_tutorialStepQueue.empty(); }
    void StartTutorialSequence(TutorialSequence steps);
    void ForceHaltTutorial();

    // The order counts up from the dimmer's.
    virtual void Highlight(Engine::Node& target, int sortingOrder) = 0;
    void UnHighlightAll() { _highlights.DropAll(); }
    // Without a position the bubble stands in its usual place.
    virtual void SetTutorialText(std::string_view text, Engine::Node* position);
    void SetPointingHandObject(Engine::Node* target);

protected:
    // Leaves the node switched off. The dimmer takes that order of the tutorial layer.
    void BuildView(int dimmerOrder);
    // `offset` is in world units.
    void ShowText(std::string_view text, const Engine::Node* position, Engine::Vec2 offset);
    const TutorialStepConfig& CurrentConfig() const;

    // The step's text offset in world units.
    virtual Engine::Vec2 TextOffset() const = 0;

    Highlights _highlights;

private:
    void OnUpdate() override;

    void ProgressToNextStep();
    void SetupNewTutorialStepStarted();
    void CleanupOnTutorialStepEnd();
    void CleanupOnTutorialEnd();

    Engine::Ref<Engine::Node> _dimmerOverlay;
    Engine::Ref<TutorialBubble> _tutorialTextBox;
    Engine::Ref<TutorialHand> _handObj;
    std::deque<std::shared_ptr<BaseTutorialStep>> _tutorialStepQueue;
    std::shared_ptr<BaseTutorialStep> _currentTutorialStep;
};

}  // namespace Game
