// Plays tutorials one at a time, on the canvas or on the board. It builds its own dimmers, text boxes and hands, so
// TutorialManager::Instance() is all that a caller needs.
#pragma once

#include <deque>
#include <string_view>

#include "engine/task/task.h"
#include "framework/common/singleton/persistent_mono_singleton.h"
#include "game/level/tutorial/tutorial_step_config.h"

namespace Game {

class BaseTutorialHandler;

// Implemented by the home screen's root, which the manager finds by this interface.
class ITutorialHost {
public:
    virtual ~ITutorialHost() = default;

    // Tutorials wait while this is false.
    virtual bool AllowTutorialSequences() const = 0;
    // The pages stay put while a tutorial runs.
    virtual void SetPageScrollEnabled(bool enabled) = 0;
};

class TutorialManager final : public Quendel::PersistentMonoSingleton<TutorialManager> {
public:
    // With nothing to wait for, the first step is showing by the time these return. A prioritized tutorial goes ahead
    // of those that are waiting.
    void StartCanvasTutorial(TutorialSequence steps, bool isPrioritized = false);
    void StartGameplayTutorial(TutorialSequence steps, bool isPrioritized = false);
    void StopAllTutorials();

    // Stays set for half a second after a tutorial ends.
    bool IsBusy() const { return _isBusy; }
    // Null while none is playing.
    BaseTutorialHandler* ActiveTutorialHandler() const;

    // These change the step that is showing, if there is one.
    void SetTutorialText(std::string_view text, Engine::Node* position = nullptr);
    void SetTutorialHandObj(Engine::Node* target);
    void SetTutorialHighlight(Engine::Node& target);

private:
    struct Request {
        TutorialSequence steps;
        Engine::Ref<BaseTutorialHandler> handler;
    };

    void OnCreate() override;

    void QueueTutorial(Request request, bool isPrioritized);
    Engine::Task<> RunWaitForHomeMenuAnimationsBeforePlayingTutorialAsync();
    void PlayNextTutorial();
    void OnTutorialStart();
    Engine::Task<> OnTutorialEnd();

    Engine::Ref<BaseTutorialHandler> _gameplayTutorialHandler;
    Engine::Ref<BaseTutorialHandler> _canvasTutorialHandler;
    std::deque<Request> _tutorialQueue;
    bool _isBusy = false;
};

}  // namespace Game
