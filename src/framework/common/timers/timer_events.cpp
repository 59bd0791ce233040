/*
 * Keeps three kinds of waits in separate lists and works through them in the late update. Adding a
 * wait of any kind switches the component on, and the end of the late update decides whether it
 * stays on. The convenience overloads build an event and hand it to the overload that registers
 * it, so the pointer they return is the handle for removing the wait early.
 */
#include "framework/common/timers/timer_events.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Quendel {

std::shared_ptr<CountdownEvent> TimerEvents::WaitForSeconds(std::shared_ptr<CountdownEvent> countdown) {
    _countdowns.Register(countdown);
    SetEnabled(true);
    return countdown;
}

std::shared_ptr<CountdownEvent> TimerEvents::WaitForSeconds(float seconds, std::function<void()> onTimeOut) {
    // The lambda takes a float, which selects the overload with the overshoot, and then ignores
    // it. An empty function is accepted: the countdown still runs and simply calls nothing.
    return WaitForSeconds(seconds, false, [onTimeOut = std::move(onTimeOut)](float) {
        if (onTimeOut) onTimeOut();
    });
}

std::shared_ptr<CountdownEvent> TimerEvents::WaitForSeconds(float seconds, std::function<void(float)> onTimeOut) {
    return WaitForSeconds(seconds, false, std::move(onTimeOut));
}

std::shared_ptr<CountdownEvent> TimerEvents::WaitForSeconds(float seconds, bool unscaledTime,
                                                            std::function<void(float)> onTimeOut) {
    auto countdown = std::make_shared<CountdownEvent>();
    countdown->waitTime = seconds;
    countdown->unscaledTime = unscaledTime;
    countdown->onTimeOut = std::move(onTimeOut);
    return WaitForSeconds(std::move(countdown));
}

std::shared_ptr<ConditionEvent> TimerEvents::WaitForCondition(std::shared_ptr<ConditionEvent> condition) {
    _conditions.Register(condition);
    SetEnabled(true);
    return condition;
}

std::shared_ptr<ConditionEvent> TimerEvents::WaitForCondition(ConditionalDelegate triggerCondition,
                                                              std::function<void()> onTrigger) {
    auto condition = std::make_shared<ConditionEvent>();
    condition->triggerCondition = std::move(triggerCondition);
    condition->onTrigger = std::move(onTrigger);
    return WaitForCondition(std::move(condition));
}

Engine::Flow TimerEvents::WaitTask(Engine::Flow task, std::function<void()> onTrigger) {
    // The condition holds its own copy of the flow, so the caller may let go of the returned one.
    WaitForCondition([task] { return !task.IsRunning(); }, std::move(onTrigger));
    return task;
}

std::shared_ptr<Engine::SceneLoad> TimerEvents::WaitTask(std::shared_ptr<Engine::SceneLoad> load,
                                                         std::function<void()> onTrigger) {
    // Capturing the shared pointer keeps the load alive for as long as the condition is held.
    WaitForCondition([load] { return load->done; }, std::move(onTrigger));
    return load;
}

void TimerEvents::AddDelayableEvent(DelayableEvent delayed) {
    const auto added = std::make_shared<DelayableEvent>(std::move(delayed));
    // Two delayed events count as the same when their keys are equal, whatever their delays are.
    _delayed.Put(added, [&](const DelayableEvent& other) { return other.key == added->key; });
    SetEnabled(true);
}

void TimerEvents::Clear() {
    _countdowns.Clear();
    _conditions.Clear();
    _delayed.Clear();
}

void TimerEvents::OnLateUpdate() {
    _countdowns.Tick();
    _conditions.Tick();
    // The lambda answers false while time is left and true once it has raised the event. With a
    // delay of 0.05 and frames of 0.016 the rest is 0.034, 0.018, 0.002 and then below zero, so
    // the fourth pass raises it. A delay of 0 or less is raised on the first pass.
    _delayed.Walk([](const auto& entry) {
        DelayableEvent& delayed = *entry.event;
        delayed.delay -= Engine::Time::Delta();
        if (delayed.delay > 0) return false;
        delayed.event.Raise();
        return true;
    });
    // This comes after the three passes so that waits added by callbacks during them are counted;
    // an earlier check could switch the host off with those still pending.
    SetEnabled(CheckEnabled());
}

bool TimerEvents::CheckEnabled() const {
    return !_countdowns.IsEmpty() || !_conditions.IsEmpty() || !_delayed.IsEmpty();
}

}  // namespace Quendel
