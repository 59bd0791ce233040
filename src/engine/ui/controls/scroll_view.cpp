/*
 * Moves a content node within a viewport in answer to drags, the wheel, scrollbars and its own
 * momentum. Travel gives the range of anchored positions that keeps the viewport covered, and the
 * handlers place the content against it. OnLateUpdate lets the content coast or spring back when
 * no drag is held, measures its speed while one is, and calls Report when the position or the
 * range has changed. Report records both, which also sets the base for the next speed measurement.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

constexpr std::array kAxes{kHorizontal, kVertical};
// Slower than this, in units a second, the content stops; nearer than this, it is at its edge.
constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.1f;
// How fast the measured speed follows the pointer's, per second.
constexpr float kSpeedTracking = 20;
// The share of a drag that the content follows just past an edge.
constexpr float kStretchiness = 0.55f;

// How far the content goes past an edge when dragged `excess` past it: never as far as the viewport is long.
float Stretch(float excess, float viewSize) {
    const float pull = std::abs(excess) * kStretchiness;
    // In a viewport 1000 long, an excess of 200 gives a pull of 110 and a stretch of about 99. The
    // test avoids 0 / 0 when the viewport has no size.
    return pull > 0 ? std::copysign(pull * viewSize / (pull + viewSize), excess) : 0;
}

}  // namespace

ScrollView::Range ScrollView::Travel() const {
    const Node& content = Content();
    const Rect view = Viewport().LocalRect();
    // Content smaller than the view is measured as if it filled it, so min equals max and it
    // cannot travel.
    const Vec2 size = glm::max(content.Size() * Vec2(content.LocalScale()), view.Size());
    const Vec2 anchor = view.Min() + view.Size() * glm::mix(content.AnchorMin(), content.AnchorMax(), content.Pivot());
    // For content 300 high in a view of 100, with anchors and pivot at the top, the vertical range
    // is 0 to 200: at 0 the top edges meet, at 200 the bottom ones.
    const Vec2 max = view.Min() + size * content.Pivot() - anchor;
    return {max - (size - view.Size()), max};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Range travel = Travel();
    const Vec2 length = travel.max - travel.min;
    const Vec2 scrolled = travel.max - Content().AnchoredPosition();
    // Content that fits reads as being at its start: the left and the top.
    return {length.x > 0 ? scrolled.x / length.x : 0, length.y > 0 ? scrolled.y / length.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const Axis axis : kAxes) {
        if (Scrolls(axis)) SetNormalizedPosition(axis, position[axis]);
    }
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // The content may have been filled in this very frame.
    Layout::Update();
    const Range travel = Travel();
    Vec2 place = Content().AnchoredPosition();
    // Runs from max to min, matching NormalizedPosition: with a travel of 0 to 200, position 1
    // gives 0, the top.
    place[axis] = std::lerp(travel.max[axis], travel.min[axis], position);
    Content().SetAnchoredPosition(place);
    _velocity[axis] = 0;
}

void ScrollView::SetScrollbar(Axis axis, Scrollbar* scrollbar) {
    if (_scrollbars[axis]) _scrollbars[axis]->onValueChanged.RemoveAll(this);
    _scrollbars[axis] = scrollbar;
    // Forces a report at the next late update, which gives the new scrollbar its size and value.
    _lastTravel.reset();
    if (scrollbar == nullptr) return;
    scrollbar->onValueChanged.Add(this, [this, axis](float value) {
        // While Report is setting the scrollbar, its change must not come back as input: that
        // would clear the velocity and end the coasting.
        if (!_reporting && _content) SetNormalizedPosition(axis, value);
    });
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first pointer owns the drag; others are ignored until it ends.
    if (_content && !_drag)
        _drag = Drag{event.pointerId, event.LocalPosition(Viewport()), Content().AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_content || !_drag || _drag->pointerId != event.pointerId) return;
    const Range travel = Travel();
    // Measured from where the drag began, so neither rounding nor the stretch builds up from one
    // event to the next.
    const Vec2 wanted = _drag->contentStart + event.LocalPosition(Viewport()) - _drag->pointerStart;
    Vec2 position = movement == ScrollMovement::Unrestricted ? wanted : glm::clamp(wanted, travel.min, travel.max);
    if (movement == ScrollMovement::Elastic) {
        for (const Axis axis : kAxes) {
            position[axis] += Stretch(wanted[axis] - position[axis], Viewport().Size()[axis]);
        }
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_drag && _drag->pointerId == event.pointerId) _drag.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!_content || _drag) return;
    // Most mice have one wheel, so it also turns a view that only scrolls sideways.
    const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    const Vec2 wanted = Content().AnchoredPosition() + notches * wheelStep;
    const Range travel = Travel();
    StopMovement();
    MoveContent(movement == ScrollMovement::Unrestricted ? wanted : glm::clamp(wanted, travel.min, travel.max));
}

void ScrollView::OnDisable() {
    _drag.reset();
    _lastTravel.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!_content) return;
    // With no travel recorded, as after being disabled, the layout is brought up to date before it
    // is measured.
    if (!_lastTravel) Layout::Update();
    const Range travel = Travel();
    const float seconds = Time::UnscaledDelta();
    const Vec2 position = Content().AnchoredPosition();
    if (!_drag) {
        MoveContent({Coast(kHorizontal, position.x, travel, seconds), Coast(kVertical, position.y, travel, seconds)});
    } else if (inertia && seconds > 0) {
        // Smooths out uneven pointer movement: a frame of 0.02 seconds closes 0.4 of the gap to
        // the newly measured speed.
        _velocity = Lerp(_velocity, (position - _lastPosition) / seconds, seconds * kSpeedTracking);
    }
    if (Content().AnchoredPosition() != _lastPosition || _lastTravel != travel) Report(travel);
}

void ScrollView::MoveContent(Vec2 position) {
    // An axis that is switched off keeps its present position.
    Content().SetAnchoredPosition(glm::mix(Content().AnchoredPosition(), position, glm::bvec2(horizontal, vertical)));
}

float ScrollView::Coast(Axis axis, float position, const Range& travel, float seconds) {
    float& speed = _velocity[axis];
    const auto nearestAllowed = [&](float place) { return std::clamp(place, travel.min[axis], travel.max[axis]); };
    const float edge = nearestAllowed(position);

    if (Scrolls(axis) && movement == ScrollMovement::Elastic && position != edge) {
        // One exact step of a critically damped spring.
        const float stiffness = 2 / std::max(elasticity, 0.001f);
        const float decay = std::exp(-stiffness * seconds);
        // From 100 past the edge at rest, with elasticity 0.1 and a step of 0.05 seconds,
        // stiffness is 20 and push is 100; the excess becomes 200 / e, about 74, and the speed
        // about -736.
        const float push = (speed + stiffness * (position - edge)) * seconds;
        const float excess = (position - edge + push) * decay;
        speed = (speed - stiffness * push) * decay;
        if (std::abs(excess) >= kRestDistance) return edge + excess;
        speed = 0;
        return edge;
    }

    // The rate is the share of speed kept after one second: at 0.25, half is left after half a
    // second.
    speed = inertia && Scrolls(axis) ? speed * std::pow(decelerationRate, seconds) : 0;
    if (std::abs(speed) < kRestSpeed) speed = 0;
    const float next = position + speed * seconds;
    if (movement != ScrollMovement::Clamped || next == nearestAllowed(next)) return next;
    speed = 0;
    return nearestAllowed(next);
}

void ScrollView::Report(const Range& travel) {
    _lastPosition = Content().AnchoredPosition();
    _lastTravel = travel;
    const Vec2 position = NormalizedPosition();
    const Vec2 view = Viewport().Size();
    _reporting = true;
    for (const Axis axis : kAxes) {
        // A viewport without length is skipped, as the size below could divide by zero. With a
        // view of 100 and a travel of 200, the handle takes a third of the bar.
        if (!_scrollbars[axis] || view[axis] <= 0) continue;
        _scrollbars[axis]->SetSize(view[axis] / (view[axis] + travel.max[axis] - travel.min[axis]));
        Log::Guarded([&] { _scrollbars[axis]->SetValue(position[axis]); });
    }
    // Cleared before the event is raised, so a listener that moves a scrollbar does scroll the
    // content.
    _reporting = false;
    onValueChanged.Raise(position);
}

}  // namespace Engine
