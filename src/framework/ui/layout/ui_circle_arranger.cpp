/*
 * Works out a slot on an outer or inner arc for each active child, then puts the children there at
 * once or by one of three animations. Each path first runs CalculatePositions, which refills
 * m_targets and _slots in step, so that one index serves both. The burst and the glide read _slots
 * while they run and must allow for a later refill; the deal from the edge gives its coroutines
 * copies. _animated keeps OnStart from overriding an animation that has already begun.
 */
#include "framework/ui/layout/ui_circle_arranger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "framework/ui/layout/arrangement.h"

namespace Quendel {

using namespace Engine;

namespace {

constexpr float kFullCircle = 360;
constexpr float kTopDegree = 90;

// Up to 5 children all stand on the outer arc; 6 to 8 leave 5 there, and 9 or 10 leave 6. Beyond
// that it is two thirds, rounded down: 11 children split into 7 and 4.
int OuterCount(int total) {
    if (total <= 8) return std::min(total, 5);
    return total <= 10 ? 6 : 2 * total / 3;
}

// A quaternion and its negative are the same rotation, so flipping the sign picks the shorter way
// round. The weighted sum is shorter than a unit quaternion and has to be normalised.
Quat Blend(Quat from, Quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void UICircleArranger::OnStart() {
    // A popup starts its animation as it opens, a frame ahead of this hook.
    if (!_animated) Arrange();
}

void UICircleArranger::Arrange() {
    CalculatePositions();
    for (size_t i = 0; i < m_targets.size(); ++i) {
        m_targets[i]->SetAnchoredPosition(_slots[i].position);
        // Written for unturned slots too, which clears a turn left from an earlier arrangement.
        m_targets[i]->SetRotation(_slots[i].rotation);
    }
}

void UICircleArranger::CalculatePositions() {
    m_targets = Arrangement::ActiveChildren(GetNode(), exceptions);
    const int total = int(m_targets.size());
    _slots.clear();
    ArrangeTargetsOnCircle(OuterCount(total), radius);
    ArrangeTargetsOnCircle(total - OuterCount(total), radius - radiusStep);
}

void UICircleArranger::ArrangeTargetsOnCircle(int count, float arcRadius) {
    const bool fullCircle = maxDegree <= 0 || maxDegree > kFullCircle;
    // On a full circle the last child neighbours the first, so there are as many gaps as children;
    // an open arc has one fewer. The minimum of 1 avoids dividing by 0 for an empty arc or a lone
    // child.
    const int gaps = std::max(fullCircle ? count : count - 1, 1);
    float step = (fullCircle ? kFullCircle : maxDegree) / float(gaps);
    if (maxDegreeBetween > 0) step = std::min(step, maxDegreeBetween);

    // Three children on 90 degrees would stand 45 apart; a limit of 30 makes that 30, and the
    // centred arc starts at 60 and goes on to 90 and 120, from right to left.
    const float first = centerOnTop ? kTopDegree - step * float(count - 1) / 2 : startDegree;
    for (int i = 0; i < count; ++i) {
        const float angle = (first + step * float(i)) * kDegToRad;
        Slot& slot = _slots.emplace_back();
        slot.position = arcRadius * Vec2(std::cos(angle), std::sin(angle));
        if (enableRotation) slot.rotation = FromEuler({0, 0, std::atan2(slot.position.y, slot.position.x) * kRadToDeg});
    }
}

void UICircleArranger::ArrangeFromCenterWithTween(std::function<void()> pCallback) {
    CalculatePositions();
    _animated = !m_targets.empty();
    // With no children there is no last arrival to wait for, so the callback runs straight away.
    if (m_targets.empty() && pCallback) return pCallback();
    for (size_t i = 0; i < m_targets.size(); ++i) {
        // The last child has the longest delay, so it arrives last: with 5 children, 0.03 between
        // them and 0.4 of flight, after 0.52 seconds.
        Burst(i, i + 1 == m_targets.size() ? pCallback : nullptr);
    }
}

void UICircleArranger::Burst(size_t index, std::function<void()> onArrived) {
    const Ref<Node> target = m_targets[index];
    if (_slots[index].IsTurned()) {
        Tweens::Float(*target, 0, 1, tweenDuration,
                      [target, from = target->Rotation(), to = _slots[index].rotation](float p) {
                          target->SetRotation(glm::slerp(from, to, p));
                      })
            .Unscaled();
    }
    // The child waits out its delay at the origin with no size; the scale curve makes it grow once
    // it flies.
    target->SetLocalPosition(Vec3(0));
    target->SetLocalScale(0);

    // The slots are read afresh at each step, and a later call may have made them fewer.
    const auto fly = [this, target, index](float p) {
        if (!target || index >= _slots.size()) return;
        const Vec2 share(positionXOverMoveTime.Evaluate(p), positionYOverMoveTime.Evaluate(p));
        target->SetAnchoredPosition(_slots[index].position * share);
        if (!scaleOverLifeTime.IsEmpty()) target->SetLocalScale(scaleOverLifeTime.Evaluate(p));
    };
    Tweens::Float(*this, 0, 1, tweenDuration, fly)
        .SetDelay(emitInterval * float(index))
        .Unscaled()
        .OnStart([target] { ITweenItem::Tell(target, &ITweenItem::OnTweenStart); })
        .OnComplete([target, onArrived = std::move(onArrived)] {
            if (onArrived) onArrived();
            ITweenItem::Tell(target, &ITweenItem::OnTweenFinish);
        });
}

void UICircleArranger::ArrangeFromEdgeWithTween(bool leftToRight) {
    CalculatePositions();
    _animated = !m_targets.empty();
    // Child 0 now ends in what was the last slot, and the last child travels through all of them
    // to the first.
    if (leftToRight) std::ranges::reverse(_slots);
    for (size_t i = 0; i < m_targets.size(); ++i) {
        m_targets[i]->SetAnchoredPosition(_slots.front().position);
        m_targets[i]->SetRotation(_slots.front().rotation);
        StartRoutine(MoveToPosition(m_targets[i], _slots, i));
    }
}

Task<> UICircleArranger::MoveToPosition(Ref<Node> target, std::vector<Slot> slots, size_t endIndex) {
    // The duration is shared among all slots: 5 slots in 0.4 seconds take 0.08 each. A child
    // passes only the slots up to its own, so earlier children arrive sooner. The first step
    // merely waits, as the child already stands there.
    const float stepTime = tweenDuration / float(slots.size());
    for (const Slot& slot : std::span(slots).first(endIndex + 1)) {
        const Slot start{target->AnchoredPosition(), target->Rotation()};
        for (float time = 0; time < stepTime; time += Time::Delta()) {
            target->SetAnchoredPosition(Lerp(start.position, slot.position, time / stepTime));
            if (slot.IsTurned()) target->SetRotation(Blend(start.rotation, slot.rotation, time / stepTime));
            co_await NextFrame();
            if (!target) co_return;
        }
        // The loop ends short of the full share, so the exact slot is set here.
        target->SetAnchoredPosition(slot.position);
        if (slot.IsTurned()) target->SetRotation(slot.rotation);
    }
}

void UICircleArranger::RefreshTargetPositionsWithTween() {
    CalculatePositions();
    _animated = !m_targets.empty();
    const TweenId glide(this, "glide");
    // All glides of this arranger carry the same id, so one call stops them before new ones move
    // the same children.
    Tweens::Kill(glide);
    for (size_t i = 0; i < m_targets.size(); ++i) {
        const auto move = [this, i, target = m_targets[i], start = m_targets[i]->AnchoredPosition()](float p) {
            if (!target || i >= _slots.size()) return;
            target->SetAnchoredPosition(LerpUnclamped(start, _slots[i].position, p));
            if (_slots[i].IsTurned()) target->SetRotation(Blend(kNoRotation, _slots[i].rotation, p));
        };
        Tweens::Float(*this, 0, 1, tweenDuration, move).Unscaled().SetId(glide);
    }
}

}  // namespace Quendel
