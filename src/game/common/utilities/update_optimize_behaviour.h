// The base of components that need periodic work in place of per-frame work. It goes on while the game is paused.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace Game {

class UpdateOptimizeBehaviour : public Engine::Component {
protected:
    // Runs on enable, and then whenever more than an interval of unscaled time has passed since its last periodic run.
    virtual void DoUpdate() = 0;
    virtual float GetTimeInterval() const { return 1; }

    void OnEnable() override { DoUpdate(); }
    void OnUpdate() override {
        if (Engine::Time::Unscaled() <= lastTimeUpdate + GetTimeInterval()) return;
        lastTimeUpdate = Engine::Time::Unscaled();
        DoUpdate();
    }

    double lastTimeUpdate = 0;
};

}  // namespace Game
