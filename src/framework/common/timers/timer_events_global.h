// The timer host that lasts for the whole run. It also runs, on the main thread, the actions that any thread queues.
#pragma once

#include <functional>

#include "framework/common/timers/timer_events.h"

namespace Quendel {

class TimerEventsGlobal final : public TimerEvents {
public:
    // Main thread only. Quendel::StartUp makes the host, so that the queue is served from the first frame.
    static TimerEventsGlobal& Instance();

    // For any thread. An action that throws ends that frame's drain, and those behind it run in the next.
    static void Enqueue(std::function<void()> action);

private:
    void OnUpdate() override;
    // Another thread may queue an action but cannot switch a component on, so this host never sleeps.
    bool CheckEnabled() const override { return true; }
};

}  // namespace Quendel
