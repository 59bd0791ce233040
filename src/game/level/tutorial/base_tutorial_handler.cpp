/*
 * Runs a queue of steps, one current at a time, and keeps the dimmer, bubble and hand in line with
 * the current step's config. A step raises StepEnded when its condition is met; the handler then
 * calls its OnEnd and either starts the next step or closes the tutorial. Halting takes the same
 * two cleanups without starting anything more. The start and end events let an owner keep track of
 * the whole sequence.
 */
#include "game/level/tutorial/base_tutorial_handler.h"

#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "game/level/tutorial/tutorial_bubble.h"
#include "game/level/tutorial/tutorial_hand.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "game/level/tutorial/tutorial_steps.h"
#include "game/level/tutorial/tutorial_view.h"

namespace Game {

using namespace Engine;

namespace {

// As a share of the view.
constexpr Vec2 kUsualTextPlace{0.5f, 0.27f};

}  // namespace

void BaseTutorialHandler::BuildView(int dimmerOrder) {
    GetNode().SetActive(false);
    _dimmerOverlay = TutorialView::Dimmer(GetNode(), dimmerOrder);
    Node& front = TutorialView::Foreground(GetNode());
    _tutorialTextBox = TutorialBubble::Build(front.AddChild("TextBox"));
    _handObj = TutorialHand::Build(front.AddChild("Hand"));
}

void BaseTutorialHandler::StartTutorialSequence(TutorialSequence steps) {
    UnHighlightAll();
    GetNode().SetActive(true);
    _tutorialStepQueue.clear();
    for (TutorialStepConfig& config : steps) {
        _tutorialStepQueue.push_back(BaseTutorialStep::Create(std::move(config)));
    }
    // Listeners hear of the start before any step is set up. An empty sequence raises the start
    // and then at once the end.
    OnTutorialStart.Raise();
    ProgressToNextStep();
}

void BaseTutorialHandler::ForceHaltTutorial() {
    CleanupOnTutorialStepEnd();
    CleanupOnTutorialEnd();
}

void BaseTutorialHandler::SetTutorialText(std::string_view text, Node* position) {
    ShowText(text, position, TextOffset());
}

void BaseTutorialHandler::SetPointingHandObject(Node* target) {
    _handObj->PointAt(target, CurrentConfig().invertHandTapFocusObject);
}

// The offset counts only with a node. Otherwise the place is a share of the view: one from (-5,
// -10) that is 10 by 20 puts the bubble at (0, -4.6).
void BaseTutorialHandler::ShowText(std::string_view text, const Node* position, Vec2 offset) {
    const Rect view = Camera::MainView();
    _tutorialTextBox->GetNode().SetActive(true);
    _tutorialTextBox->SetText(text);
    _tutorialTextBox->PlaceAt(position != nullptr ? Vec2(position->Position()) + offset
                                                  : view.Min() + view.Size() * kUsualTextPlace);
}

// Between tutorials this returns a default config, so callers can read a hand or offset setting
// without checking for a step.
const TutorialStepConfig& BaseTutorialHandler::CurrentConfig() const {
    static const TutorialStepConfig kNoStep;
    return _currentTutorialStep ? _currentTutorialStep->Config() : kNoStep;
}

void BaseTutorialHandler::OnUpdate() {
    // The local copy keeps the step alive while its own update runs, since ending the step there
    // replaces the member.
    if (const auto step = _currentTutorialStep) step->OnUpdate();
}

void BaseTutorialHandler::ProgressToNextStep() {
    // This must come before the member is overwritten, because it calls OnEnd on the step that is
    // leaving.
    CleanupOnTutorialStepEnd();
    if (_tutorialStepQueue.empty()) return CleanupOnTutorialEnd();

    _currentTutorialStep = std::move(_tutorialStepQueue.front());
    _tutorialStepQueue.pop_front();
    try {
        SetupNewTutorialStepStarted();
    } catch (const std::exception&) {
        Log::Failure(std::current_exception(), "starting a tutorial step");
        // The failed step is already current, so the halt also runs its OnEnd and undoes what it
        // had set up.
        TutorialManager::Instance().StopAllTutorials();
    }
}

void BaseTutorialHandler::SetupNewTutorialStepStarted() {
    // Holding a share keeps the step and the config reference valid even if a start callback halts
    // the tutorial, which resets the member.
    const auto step = _currentTutorialStep;
    const TutorialStepConfig& config = step->Config();
    _tutorialTextBox->GetNode().SetActive(false);
    if (config.hasTextDisplay) ShowText(config.text, config.textBoxCustomPosition.Get(), TextOffset());
    if (config.hasDimmerOverlay) {
        for (const auto& target : config.highlightedObjects) {
            Highlight(*target, 1);
        }
    }
    SetPointingHandObject(config.handTapFocusObject.Get());

    step->StepEnded.Add(this, &BaseTutorialHandler::ProgressToNextStep);
    step->OnStart();
    _dimmerOverlay->SetActive(config.hasDimmerOverlay);
}

void BaseTutorialHandler::CleanupOnTutorialStepEnd() {
    _dimmerOverlay->SetActive(false);
    // A failing callback must not leave the screen dimmed for good.
    if (const auto step = _currentTutorialStep) Log::Guarded([&] { step->OnEnd(); });
}

void BaseTutorialHandler::CleanupOnTutorialEnd() {
    GetNode().SetActive(false);
    _tutorialStepQueue.clear();
    // The queue and the step are emptied before the end event, so its listeners already find this
    // handler inactive.
    _currentTutorialStep.reset();
    UnHighlightAll();
    OnTutorialEnd.Raise();
}

}  // namespace Game
