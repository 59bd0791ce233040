// A timer host: runs countdowns, condition events and delayed events in the late update, and switches itself off while
// it has none. It outlives most of its users, so a callback that touches an object is wrapped in Engine::WhileAlive.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "framework/common/timers/condition_events_group.h"
#include "framework/common/timers/countdown_events_group.h"
#include "framework/common/timers/delayable_event.h"

namespace Engine {
struct SceneLoad;
}

namespace Quendel {

class TimerEvents : public Engine::Component {
public:
    std::shared_ptr<CountdownEvent> WaitForSeconds(std::shared_ptr<CountdownEvent> countdown);
    // Anonymous countdowns, on scaled time unless told otherwise. The float is the overshoot.
    std::shared_ptr<CountdownEvent> WaitForSeconds(float seconds, std::function<void()> onTimeOut);
    std::shared_ptr<CountdownEvent> WaitForSeconds(float seconds, std::function<void(float)> onTimeOut);
    std::shared_ptr<CountdownEvent> WaitForSeconds(float seconds, bool unscaledTime,
                                                   std::function<void(float)> onTimeOut);
    // The id 0 removes every anonymous countdown.
    void RemoveCountdownEvent(int32_t id) { _countdowns.UnRegister(id); }
    void RemoveCountdownEvent(const std::shared_ptr<CountdownEvent>& countdown) { _countdowns.UnRegister(countdown); }

    std::shared_ptr<ConditionEvent> WaitForCondition(std::shared_ptr<ConditionEvent> condition);
    std::shared_ptr<ConditionEvent> WaitForCondition(ConditionalDelegate triggerCondition,
                                                     std::function<void()> onTrigger);
    void RemoveConditionEvent(int32_t id) { _conditions.UnRegister(id); }
    void RemoveConditionEvent(const std::shared_ptr<ConditionEvent>& condition) { _conditions.UnRegister(condition); }

    // Calls back once the flow is over, or the load is done.
    Engine::Flow WaitTask(Engine::Flow task, std::function<void()> onTrigger);
    std::shared_ptr<Engine::SceneLoad> WaitTask(std::shared_ptr<Engine::SceneLoad> load,
                                                std::function<void()> onTrigger);

    void AddDelayableEvent(DelayableEvent delayed);

    // Drops everything that is pending, without callbacks.
    void Clear();

protected:
    // A callback that throws ends the tick, and its entry is visited again at the next.
    void OnLateUpdate() override;
    void OnPause(bool paused) override { _countdowns.OnPause(paused); }
    // Whether the host should stay switched on.
    virtual bool CheckEnabled() const;

private:
    CountdownEventsGroup _countdowns;
    ConditionEventsGroup _conditions;
    PendingList<DelayableEvent> _delayed;
};

}  // namespace Quendel
