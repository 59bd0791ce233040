// Moves the body of a box: the slide in, and the lid, bounce and lift with which it leaves.
#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "game/level/animating_system.h"

namespace Engine {
class Animator;
}

namespace Game {

class BoxAnimation final : public Engine::Component, public IAnimate {
public:
    static constexpr char kDefaultState[] = "DefaultState";

    // `closing` plays the lid's fall when it is switched on, and must call OnHit once. The animator may be null.
    BoxAnimation(Engine::Node& closing, Engine::Animator* animator);

    bool IsAnimating() const override { return _isAnimating; }

    Engine::Task<> PlayAppear();
    // The slide in from the left of its place, for the body and for what is shown over it.
    static Engine::Tween SlideIn(Engine::Node& node);
    Engine::Task<> PlayDisappear(std::function<void()> onHit);
    void ResetAnimationState();
    void Dispose();

    // The closing animation's events.
    void OnHit();
    void OnClosed();

private:
    void OnEnable() override;
    void StopAnimator();

    // The lift dips before it takes off.
    Engine::Curve _curveCatch{{0, 0}, {0.25f, -0.04f}, {1, 1, 2.4f, 0}};
    std::function<void()> _onHit;
    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<Engine::Node> _tweenAnimation;
    bool _isHitted = false;
    bool _isAnimating = false;
};

}  // namespace Game
