// The SDK's runner. It survives scene changes and hosts routines, delayed calls and actions from other threads.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "framework/common/timers/action_queue.h"

namespace Nobrin {

class NobrinGo final : public Engine::Component {
public:
    // Made on first use; a runner placed in a scene takes over. Main thread only.
    static NobrinGo& Instance();
    // While the game is quitting no new runner is made, and the routine is dropped with an error line.
    static Engine::Flow SStartRoutine(Engine::Task<> routine);

    // After that much scaled time.
    void InvokeDelay(std::function<void()> action, float delay);
    // For any thread. An action that throws is logged, and the next one runs.
    void InvokeOnMainThread(std::function<void()> action);

private:
    void OnCreate() override { _instance = this; }
    void OnUpdate() override;

    static inline Engine::Ref<NobrinGo> _instance;
    Quendel::ActionQueue _mainThreadActions;
};

}  // namespace Nobrin
