// A pooled, full-screen picture of a booster or power-up at work. Switched on, it holds the board still, scales in,
// plays its animation and fires its cues; then it shrinks away and returns to the pool.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/task/task.h"
#include "game/hud/effects/timed_event_trigger.h"

namespace Game {

class BoosterVFXPanel : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    virtual Engine::Task<> WaitForAnimationAsync();

    // Counts from the end of the scale-in.
    float _delayBeforeDisappear = 0;
    // Starts its clip by itself whenever the panel is switched on.
    Engine::Ref<Engine::Animator> _skeletonGraphic;
    // They are re-armed after the scale-in, so none may be due before that.
    std::vector<TimedEventTrigger> _eventTriggers;

private:
    Engine::Task<> Run();

    float _elapsedTime = 0;
};

}  // namespace Game
