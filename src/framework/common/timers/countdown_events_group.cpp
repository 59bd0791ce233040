/*
 * Adds the frame's time to each countdown, then removes or restarts those that have ended. OnPause
 * measures the time spent paused and leaves it on the entries, where the next Tick picks it up.
 */
#include "framework/common/timers/countdown_events_group.h"

#include <utility>

#include "engine/core/time.h"

namespace Quendel {

void CountdownEventsGroup::Register(std::shared_ptr<CountdownEvent> countdown) {
    // PutById never matches id 0, so without this test the same countdown would be entered twice
    // and advance twice a tick.
    if (countdown->id == 0 && _countdowns.Contains(countdown)) return;
    _countdowns.PutById(std::move(countdown));
}

void CountdownEventsGroup::Clear() {
    _countdowns.Clear();
    _timeBeforePause.reset();
}

void CountdownEventsGroup::Tick() {
    _countdowns.Walk([](auto& entry) {
        CountdownEvent& countdown = *entry.event;
        // Taken and zeroed for scaled countdowns too, so that a gap is never counted later.
        const float missed = std::exchange(entry.missedSeconds, 0.0f);
        countdown.AddElapsedTime(countdown.unscaledTime ? Engine::Time::UnscaledDelta() + missed
                                                        : Engine::Time::Delta());

        if (const bool broken = countdown.breakCondition && countdown.breakCondition(); !broken) {
            if (!countdown.IsTimeOut()) return false;
            // A copy, since the callback may give its countdown a new one.
            if (const auto onTimeOut = countdown.onTimeOut) onTimeOut(countdown.Elapsed() - countdown.waitTime);
        }
        // Reached after a break as well as a timeout. With waitTime 2 and 2.3 elapsed, the
        // callback gets 0.3 and the next round starts from 0.
        if (countdown.autoRestart) countdown.Restart();
        return !countdown.autoRestart;
    });
}

void CountdownEventsGroup::OnPause(bool paused) {
    if (paused) _timeBeforePause = Engine::Time::Unscaled();
    if (paused || !_timeBeforePause) return;

    const auto gap = static_cast<float>(Engine::Time::Unscaled() - *_timeBeforePause);
    _timeBeforePause.reset();
    _countdowns.Walk([gap](auto& entry) {
        entry.missedSeconds = gap;
        return false;
    });
}

}  // namespace Quendel
