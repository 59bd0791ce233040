/*
 * Queues tutorials for two handlers and lets one play at a time. A request into an idle manager
 * starts a flow that waits for the host's permission; later requests just join the queue. When a
 * handler reports its end, another flow pauses and then plays the next request or gives page
 * scrolling back. The busy flag covers the wait, the tutorial and the pause, so that no second
 * flow starts in between.
 */
#include "game/level/tutorial/tutorial_manager.h"

#include "engine/scene/scene.h"
#include "game/level/tutorial/tutorial_handlers.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float kPauseBetweenTutorials = 0.5f;

void SetPageScrollEnabled(bool enabled) {
    // Scenes without a host have no pages to hold, and the call does nothing there.
    if (auto* host = Scenes::FindFirst<ITutorialHost>()) host->SetPageScrollEnabled(enabled);
}

}  // namespace

void TutorialManager::OnCreate() {
    PersistentMonoSingleton::OnCreate();
    _gameplayTutorialHandler = GameplayTutorialHandler::Build(GetNode().AddChild("GameplayTutorial"));
    _canvasTutorialHandler = CanvasTutorialHandler::Build(GetNode().AddChild("CanvasTutorial"));
    for (const auto& handler : {_gameplayTutorialHandler, _canvasTutorialHandler}) {
        handler->OnTutorialStart.Add(this, &TutorialManager::OnTutorialStart);
        // The end handler is a coroutine with a pause in it, so it is wrapped to run as a flow.
        handler->OnTutorialEnd.Add(this, [this] { StartFlow(OnTutorialEnd()); });
    }
}

void TutorialManager::StartCanvasTutorial(TutorialSequence steps, bool isPrioritized) {
    QueueTutorial({std::move(steps), _canvasTutorialHandler}, isPrioritized);
}

void TutorialManager::StartGameplayTutorial(TutorialSequence steps, bool isPrioritized) {
    QueueTutorial({std::move(steps), _gameplayTutorialHandler}, isPrioritized);
}

void TutorialManager::StopAllTutorials() {
    // Clearing comes before the halt, so a tutorial that an end callback queues during the halt is
    // kept and plays after the pause.
    _tutorialQueue.clear();
    if (auto* handler = ActiveTutorialHandler()) handler->ForceHaltTutorial();
}

BaseTutorialHandler* TutorialManager::ActiveTutorialHandler() const {
    for (const auto& handler : {_canvasTutorialHandler, _gameplayTutorialHandler}) {
        if (handler->HasActiveTutorial()) return handler.Get();
    }
    return nullptr;
}

void TutorialManager::SetTutorialText(std::string_view text, Node* position) {
    if (auto* handler = ActiveTutorialHandler()) handler->SetTutorialText(text, position);
}

void TutorialManager::SetTutorialHandObj(Node* target) {
    if (auto* handler = ActiveTutorialHandler()) handler->SetPointingHandObject(target);
}

void TutorialManager::SetTutorialHighlight(Node& target) {
    if (auto* handler = ActiveTutorialHandler()) handler->Highlight(target, 1);
}

void TutorialManager::QueueTutorial(Request request, bool isPrioritized) {
    _tutorialQueue.insert(isPrioritized ? _tutorialQueue.begin() : _tutorialQueue.end(), std::move(request));
    // In each of these cases a flow or a running tutorial will reach the queue by itself, and
    // starting another flow would play two at once.
    if (_tutorialQueue.size() > 1 || ActiveTutorialHandler() != nullptr || _isBusy) return;
    StartFlow(RunWaitForHomeMenuAnimationsBeforePlayingTutorialAsync());
}

Task<> TutorialManager::RunWaitForHomeMenuAnimationsBeforePlayingTutorialAsync() {
    _isBusy = true;
    const Ref<ITutorialHost> host = Scenes::FindFirst<ITutorialHost>();
    // If the host goes away during the wait, the reference turns empty and the wait ends.
    co_await When([host] { return !host || host->AllowTutorialSequences(); });
    // The queue is empty if the tutorials were stopped meanwhile, and then nothing else would clear the flag.
    _isBusy = !_tutorialQueue.empty();
    PlayNextTutorial();
}

void TutorialManager::PlayNextTutorial() {
    if (_tutorialQueue.empty()) return;
    // The request leaves the queue before it starts, since callbacks of its first step may add to
    // the queue or clear it.
    Request request = std::move(_tutorialQueue.front());
    _tutorialQueue.pop_front();
    request.handler->StartTutorialSequence(std::move(request.steps));
}

void TutorialManager::OnTutorialStart() {
    _isBusy = true;
    SetPageScrollEnabled(false);
}

Task<> TutorialManager::OnTutorialEnd() {
    co_await Delay(kPauseBetweenTutorials);
    _isBusy = ActiveTutorialHandler() != nullptr;
    // Starting a tutorial sets the busy flag again through OnTutorialStart, so the next line frees
    // the pages only if nothing new is playing.
    if (!_isBusy) PlayNextTutorial();
    if (!_isBusy) SetPageScrollEnabled(true);
}

}  // namespace Game
