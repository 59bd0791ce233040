// Flies a copy of an on-screen widget through a list of way points, each leg with its own speed, curves, scale and
// delay. It starts when its node is switched on while it holds a copy, and switches itself off at the end.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "game/home/fx/tween_fx_move_item.h"

namespace Game {

class TweenItemOnWayPoints final : public Engine::Component {
public:
    struct WayPoint {
        Engine::Ref<Engine::Node> target;
        // 0 or less keeps the scale.
        float targetScale = 0;
        // Canvas units a second at 62.5 frames a second.
        int moveSpeed = 2000;
        Engine::Curve posXCurve = Engine::Curve::Linear();
        Engine::Curve posYCurve = Engine::Curve::Linear();
        std::function<void()> onCompleted;
        float delay = 0;
    };

    MoveType moveType = MoveType::Liner;
    std::vector<WayPoint> wayPoints;

    // Puts the flyer on `from` and a copy of `widget` in it. The caller then aims the way points and switches it on.
    void Init(Engine::Node& widget, Engine::Node& from, std::function<void()> onCompleted);
    Engine::Node* Cloned() const { return m_cloned.Get(); }

protected:
    void OnEnable() override;

private:
    Engine::Task<> Fly();

    std::function<void()> m_onCompleted;
    Engine::Ref<Engine::Node> m_cloned;
};

}  // namespace Game
