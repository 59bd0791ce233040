// A tutorial step while it runs: one class for each way in which a step can end.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/level/tutorial/tutorial_step_config.h"

namespace Game {

// Ending a step replaces it, so each keeps itself alive until its EndStep has returned.
class BaseTutorialStep : public Engine::Object, public std::enable_shared_from_this<BaseTutorialStep> {
public:
    static std::shared_ptr<BaseTutorialStep> Create(TutorialStepConfig config);

    explicit BaseTutorialStep(TutorialStepConfig config) : _tutorialConfig(std::move(config)) {}

    const TutorialStepConfig& Config() const { return _tutorialConfig; }

    virtual void OnStart();
    virtual void OnUpdate() {}
    virtual void OnEnd();

    // Raised once.
    Engine::Event<> StepEnded;

protected:
    void EndStep();

private:
    TutorialStepConfig _tutorialConfig;
};

class AutoClickTutorialStep final : public BaseTutorialStep {
public:
    using BaseTutorialStep::BaseTutorialStep;

    void OnStart() override;
    void OnUpdate() override;

private:
    int _remainingClickCount = 0;
};

class ManualClickTutorialStep final : public BaseTutorialStep {
public:
    using BaseTutorialStep::BaseTutorialStep;

    void OnStart() override;
    void OnEnd() override;
};

class GameActionTypeTutorialStep final : public BaseTutorialStep {
public:
    using BaseTutorialStep::BaseTutorialStep;

    void OnStart() override;
    void OnEnd() override;

private:
    void OnGameActionProceeded(GameActionType action);
};

}  // namespace Game
