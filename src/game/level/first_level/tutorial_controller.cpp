/*
 * Leads the player through the first level with three messages, prepared by Build and opened one
 * at a time by Show. StartTutorial opens the first; from then on OnUpdate reads the pointer
 * according to _currentStep, and the coroutines EndStep1 and EndStep2 carry the tutorial to the
 * next message. Both set the step to None before they pause, so presses during the pause do not
 * advance it. While a step takes presses itself, GameDirector::HasAllowLevelInteraction is off.
 */
#include "game/level/first_level/tutorial_controller.h"

#include "engine/core/format.h"
#include "engine/scene/input.h"
#include "game/board/boxes/box.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/common/extensions/list_extensions.h"
#include "game/data/data_manager.h"
#include "game/level/constant.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/first_level/tutorial_step.h"
#include "game/level/game_director.h"
#include "game/level/tutorial/tutorial_bubble.h"
#include "game/level/tutorial/tutorial_hand.h"
#include "game/level/tutorial/tutorial_view.h"
#include "game/tracking/records/app_records.h"
#include "game/tracking/tracker.h"

namespace Game {

using namespace Engine;

namespace {

constexpr int kGuidedPresses = 3;
constexpr float kPauseBetweenSteps = 0.5f;

// In world units.
constexpr Vec2 kMessagePosition{0, -11.5f};
constexpr float kBelowCacheRow = 3;

// The chosen box gets a higher sorting order than the level lifted with it.
constexpr int kLevelOrder = 1;
constexpr int kBoxOrder = 2;

}  // namespace

TutorialController& TutorialController::Build(Node& root) {
    auto& tutorial = root.Add<TutorialController>();
    // Built before the messages, so that they stand over it: pointing at goods in the bottom row, the hand would
    // otherwise cover words of the message below them.
    tutorial.handRoot = TutorialHand::Build(TutorialView::Foreground(root).AddChild("Hand"));
    tutorial.handRoot->PointAt(nullptr);
    tutorial.step1 = TutorialStep::Build(root.AddChild("Step1"), "Tap the goods that match the box to pack them!");
    tutorial.step2 =
        TutorialStep::Build(root.AddChild("Step2"), "Goods with no box wait up here. Don't run out of room!");
    tutorial.step3 = TutorialStep::Build(root.AddChild("Step3"), "Pack everything on the shelves to win!");
    // Only the first step gets a dimmer.
    TutorialView::Dimmer(tutorial.step1->GetNode());
    // The second message stands below the cache row, so its bubble points up at it.
    tutorial.step2->Bar().PointUp();
    return tutorial;
}

// The director tests its reference to the tutorial before using it, so later levels simply go
// without.
void TutorialController::OnCreate() {
    if (DataManager::Local().RealCurrentLevel() > Constant::TUTORIAL_LEVEL) GetNode().Destroy();
}

void TutorialController::OnStart() {
    GameDirector::EventDispatcher()->GameActionProceeded.Add(this, &TutorialController::OnGameActionProceeded);
}

// A level that is played again goes without the tutorial, however far that had come.
void TutorialController::OnGameActionProceeded(GameActionType action) {
    if (action == GameActionType::LevelNext || action == GameActionType::LevelReplayed) GetNode().Destroy();
}

void TutorialController::StartTutorial(Node& levelParent) {
    GameDirector::HasAllowLevelInteraction = false;
    // Picks the box whose colour has the lowest GetColorMaxPoint: with 7, 3 and 5 it is the
    // second. At least one box must be in play, as the result is dereferenced.
    const Ref<Box> easiest = ListExtensions::ElementWithMin(
        GameDirector::BoxesContainer().ActualPlayingBoxes(),
        [](const auto& box) { return GameDirector::GameDifficultyManager().GetColorMaxPoint(box->ID()); });
    _currentColorType = easiest->ID();

    Show(eTutorialStep::Step1);
    step1->Highlight(easiest->GetNode(), kBoxOrder);
    step1->Highlight(levelParent, kLevelOrder);
    step1->SetTutorialBarPosition(kMessagePosition.x, kMessagePosition.y);
}

// At most one step is active afterwards. Switching a step off also drops its highlights, through
// TutorialStep::OnDisable. The hand is withdrawn on None alone, so a step that uses it has to pass
// through None.
void TutorialController::Show(eTutorialStep step) {
    _currentStep = step;
    step1->GetNode().SetActive(step == eTutorialStep::Step1);
    step2->GetNode().SetActive(step == eTutorialStep::Step2);
    step3->GetNode().SetActive(step == eTutorialStep::Step3);
    if (step == eTutorialStep::None) return handRoot->PointAt(nullptr);
    Tracker::LogEventScreenTracking({.screen_name = Format("Tutorial {0}", int(step))});
}

void TutorialController::OnUpdate() {
    if (_currentStep == eTutorialStep::Step1) {
        GuideToNextItem();
    } else if (_currentStep == eTutorialStep::Step2 && Input::PointerWentDown()) {
        StartFlow(EndStep2());
    }
}

void TutorialController::GuideToNextItem() {
    // Finding an item and taking a press happen in different frames. If no item is found, the
    // search repeats in the next frame, and presses do not count meanwhile.
    if (!_goodsItem) {
        _goodsItem = GameDirector::EntitiesManager().GetHighestItem(_currentColorType);
        if (_goodsItem) handRoot->PointAt(&_goodsItem->GetNode());
    } else if (Input::PointerWentDown()) {
        // The reference is emptied before the move, so the next frame looks for a new item.
        std::exchange(_goodsItem, nullptr)->CheckMove();
        // The count goes 1, 2, 3, and the third press starts EndStep1.
        if (++_screwCount == kGuidedPresses) StartFlow(EndStep1());
    }
}

Task<> TutorialController::EndStep1() {
    Show(eTutorialStep::None);
    GameDirector::HasAllowLevelInteraction = true;
    co_await Delay(kPauseBetweenSteps);

    Show(eTutorialStep::Step2);
    GameDirector::HasAllowLevelInteraction = false;
    const Vec3 cacheRow = GameDirector::CacheHoles().GetNode().Position();
    // With the cache row at y = 8, the message stands at y = 5.
    step2->SetTutorialBarPosition(cacheRow.x, cacheRow.y - kBelowCacheRow);
}

Task<> TutorialController::EndStep2() {
    Show(eTutorialStep::None);
    co_await Delay(kPauseBetweenSteps);

    GameDirector::HasAllowLevelInteraction = true;
    Show(eTutorialStep::Step3);
    step3->SetTutorialBarPosition(kMessagePosition.x, kMessagePosition.y);
    // Added only now, so the third message goes at the first end of the level, won or lost.
    GameDirector::EventDispatcher()->GameEnded.Add(this, [this](bool /*isWin*/) { GetNode().Destroy(); });
}

}  // namespace Game
