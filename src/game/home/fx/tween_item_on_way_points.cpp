/*
 * Carries a copy of a widget along the way points, one leg after another, in a coroutine that
 * starts when the node is enabled. Init places the node and makes the copy, and the list has to be
 * filled before enabling, because an empty list ends the coroutine at once.
 */
#include "game/home/fx/tween_item_on_way_points.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "engine/task/wait.h"
#include "game/home/fx/tween_fx_move_item.h"

namespace Game {
void TweenItemOnWayPoints::Init(Engine::Node& widget, Engine::Node& from, std::function<void()> onCompleted) {
    GetNode().SetPosition(from.Position());
    m_onCompleted = std::move(onCompleted);
    if (m_cloned) m_cloned->Destroy();
    Engine::Node& copy = Engine::Instantiate(widget, &GetNode(), Engine::Activation::Inactive);
    copy.SetLocalPosition({0, 0, 0});
    copy.SetActive(true);
    m_cloned = copy;
}

void TweenItemOnWayPoints::OnEnable() {
    if (m_cloned) StartRoutine(Fly());
}

Engine::Task<> TweenItemOnWayPoints::Fly() {
    if (wayPoints.empty()) co_return;
    Engine::Node& node = GetNode();
    for (size_t i = 0; i < wayPoints.size(); ++i) {
        const WayPoint& point = wayPoints[i];
        // Start, start scale and target position are read once per leg, before its delay, so a
        // target that moves later is not followed. A point without a target stays in place.
        const Engine::Vec3 from = node.Position();
        const Engine::Vec3 fromScale = node.LocalScale();
        const Engine::Vec3 to = point.target ? point.target->Position() : from;
        if (point.delay > 0) co_await Engine::Delay(point.delay);
        const float speed = float(std::max(point.moveSpeed, 1));
        const float duration = TweenFXMoveItem::FlightSeconds(glm::distance(from, to), speed);
        float elapsed = 0;
        // The last step overshoots: with a duration of 0.5 and 0.49 elapsed, a frame of 0.02 gives
        // t = 1.02. The curves receive that value as it is, while the scale clamps it to 1 and so
        // ends exactly on its target.
        while (elapsed <= duration) {
            elapsed += Engine::Time::Delta();
            // A leg of no length is over at once.
            const float t = duration > 0 ? elapsed / duration : 1;
            node.SetPosition(TweenFXMoveItem::PathPoint(moveType, from, to, point.posXCurve.Evaluate(t),
                                                        point.posYCurve.Evaluate(t)));
            if (point.targetScale > 0) {
                node.SetLocalScale(fromScale +
                                   (Engine::Vec3(point.targetScale) - fromScale) * std::clamp(t, 0.0f, 1.0f));
            }
            co_await Engine::NextFrame();
        }
        if (point.onCompleted) point.onCompleted();
    }
    // Unlike the callbacks of the single points, the final one runs when the copy is already gone
    // and Cloned() gives null.
    if (m_cloned) m_cloned->Destroy();
    m_cloned = nullptr;
    if (m_onCompleted) m_onCompleted();
    node.SetActive(false);
}

}  // namespace Game
