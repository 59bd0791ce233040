// The guided start of level 1. Three presses anywhere fill the first box, a second message explains the cache row, and
// a third stays until the level ends. It then removes itself.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/level/game_action_type.h"

namespace Game {

class GoodsItem;
class TutorialHand;
class TutorialStep;

enum class eTutorialStep : int32_t { None, Step1, Step2, Step3 };

class TutorialController final : public Engine::Component {
public:
    static TutorialController& Build(Engine::Node& root);

    void StartTutorial(Engine::Node& levelParent);
    eTutorialStep CurrentStep() const { return _currentStep; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGameActionProceeded(GameActionType action);

    void Show(eTutorialStep step);
    void GuideToNextItem();
    Engine::Task<> EndStep1();
    Engine::Task<> EndStep2();

    Engine::Ref<TutorialStep> step1;
    Engine::Ref<TutorialStep> step2;
    Engine::Ref<TutorialStep> step3;
    Engine::Ref<TutorialHand> handRoot;

    eTutorialStep _currentStep = eTutorialStep::None;
    // What the hand points at, the kind that the chosen box collects, and the presses so far.
    Engine::Ref<GoodsItem> _goodsItem;
    int _currentColorType = 0;
    int _screwCount = 0;
};

}  // namespace Game
