// Fans a container's active children out on one or two arcs around its origin. It arranges them at once when it starts,
// and offers three animations.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace Quendel {

class UICircleArranger : public Engine::Component {
public:
    float radius = 500;
    // How much smaller the inner arc is.
    float radiusStep = 200;
    // Turns each child by the angle of its slot.
    bool enableRotation = false;
    // The largest angle between neighbours; 0 for no limit.
    float maxDegreeBetween = 30;
    // The angle that one arc may spread over; outside (0, 360], a full circle.
    float maxDegree = 90;
    // Centres each arc on the top, instead of starting it at `startDegree`, anticlockwise from the right.
    bool centerOnTop = true;
    float startDegree = 45;
    // Children that are left alone.
    std::vector<Engine::Ref<Engine::Node>> exceptions;

    float tweenDuration = 0.4f;
    // The burst: the seconds between one child and the next, and three curves that must all run from 0 to 1.
    float emitInterval = 0.03f;
    Engine::Curve scaleOverLifeTime;
    Engine::Curve positionXOverMoveTime;
    Engine::Curve positionYOverMoveTime;

    // Bursts out of the centre, on unscaled time, telling each ITweenItem. `pCallback` marks the last arrival.
    void ArrangeFromCenterWithTween(std::function<void()> pCallback = {});
    // Deals along the arc from its first slot.
    void ArrangeFromEdgeWithTween(bool leftToRight);
    // Glides from where the children stand.
    void RefreshTargetPositionsWithTween();

protected:
    void OnStart() override;

private:
    struct Slot {
        Engine::Vec2 position{};
        Engine::Quat rotation = Engine::kNoRotation;

        bool IsTurned() const { return rotation != Engine::kNoRotation; }
    };

    void Arrange();
    void CalculatePositions();
    void ArrangeTargetsOnCircle(int count, float arcRadius);
    void Burst(size_t index, std::function<void()> onArrived);
    Engine::Task<> MoveToPosition(Engine::Ref<Engine::Node> target, std::vector<Slot> slots, size_t endIndex);

    std::vector<Engine::Ref<Engine::Node>> m_targets;
    std::vector<Slot> _slots;
    bool _animated = false;
};

}  // namespace Quendel
