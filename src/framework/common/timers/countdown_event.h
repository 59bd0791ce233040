// A callback that a timer host calls after some seconds, once or repeatedly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "framework/common/timers/conditional_delegate.h"

namespace Quendel {

class CountdownEvent {
public:
    explicit CountdownEvent(int32_t eventId = 0) : id(eventId) {}
    virtual ~CountdownEvent() = default;

    // 0 is anonymous. Registering any other id replaces the pending countdown that has it.
    int32_t id;
    // Receives the overshoot, in seconds.
    std::function<void(float)> onTimeOut;
    // Ends the countdown without the callback.
    ConditionalDelegate breakCondition;
    float waitTime = 0;
    // Unscaled countdowns also count the time that the game spends paused.
    bool unscaledTime = false;
    bool autoRestart = false;

    float Elapsed() const { return _elapsed; }
    void SetElapsed(float seconds) { _elapsed = seconds; }
    virtual void AddElapsedTime(float seconds) { _elapsed += seconds; }
    // For the owner's own use; a restart clears it.
    float ElapsedOffset() const { return _elapsedOffset; }
    void SetElapsedOffset(float seconds) { _elapsedOffset = seconds; }
    void SetId(int32_t eventId) { id = eventId; }

    bool IsTimeOut() const { return waitTime <= _elapsed; }
    float RemainSeconds() const { return std::max(0.0f, waitTime - _elapsed); }

    // Copies everything but `autoRestart`.
    void Set(const CountdownEvent& other) {
        const bool restarts = autoRestart;
        *this = other;
        autoRestart = restarts;
    }
    void Restart() { _elapsed = _elapsedOffset = 0; }
    // Makes it run out, callback and all, at the next tick.
    void Stop() { waitTime = _elapsed; }

private:
    float _elapsed = 0;
    float _elapsedOffset = 0;
};

}  // namespace Quendel
