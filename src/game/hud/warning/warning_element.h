// One thing that a player who leaves a level will lose, shown in the warning panel. It comes in and goes out by its
// scale, and may play a little story of the loss once it is in.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Game {

class WarningElement : public Engine::Component {
public:
    virtual float TweenDuration() const { return 0.1f; }
    virtual bool CanShow() const { return true; }

    // Puts it in place at once, then plays its story.
    Engine::Task<> AppearStatic();
    // Grows it in, then plays its story.
    Engine::Task<> AppearTween();
    Engine::Task<> DisappearTween();

protected:
    void OnCreate() override;

    virtual void Refresh() {}
    virtual Engine::Task<> AfterShowingAsync();

private:
    Engine::Vec3 _initialScale{1};
};

}  // namespace Game
