// A cue that fires once in each run of an effect panel.
#pragma once

#include <functional>

#include "engine/core/event.h"

namespace Game {

class TimedEventTrigger {
public:
    explicit TimedEventTrigger(float time, std::function<void()> callback = {}) : triggerTime(time) {
        onTrigger.Add(std::move(callback));
    }

    // Seconds after the panel is switched on.
    float triggerTime;
    Engine::Event<> onTrigger;

    bool HasTriggered() const { return _hasTriggered; }
    void Trigger() {
        _hasTriggered = true;
        onTrigger.Raise();
    }
    void Reset() { _hasTriggered = false; }

private:
    bool _hasTriggered = false;
};

}  // namespace Game
