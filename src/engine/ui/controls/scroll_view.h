// Moves a content node behind a viewport, by drag or wheel, with inertia and elastic edges, on unscaled time. It needs
// a raycast target on or below its node, and the viewport usually has a RectClip.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/controls/scrollbar.h"

namespace Engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    // About the seconds it takes to spring back from beyond an edge.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of its speed that coasting content has left after a second.
    float decelerationRate = 0.135f;
    // Canvas units for one notch of the wheel.
    float wheelStep = 120;

    // Raised in the late update, with the normalized position, when the content has moved or a size has changed.
    Event<Vec2> onValueChanged;

    // The content is a child of the viewport. Content smaller than the viewport rests where its pivot says.
    Node& Content() const { return *_content; }
    void SetContent(Node& content) { _content = content; }
    // Unless set, the view's own node.
    Node& Viewport() const { return _viewport ? *_viewport : GetNode(); }
    void SetViewport(Node& viewport) { _viewport = viewport; }

    // Null when there is none.
    Scrollbar* HorizontalScrollbar() const { return _scrollbars[kHorizontal].Get(); }
    Scrollbar* VerticalScrollbar() const { return _scrollbars[kVertical].Get(); }
    void SetScrollbar(Axis axis, Scrollbar* scrollbar);

    // (0, 0) shows the content's bottom left and (1, 1) its top right. Setting it stops the movement on that axis.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);

    // In canvas units a second; exactly zero at rest.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _drag.has_value(); }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    struct Drag {
        int pointerId = 0;
        Vec2 pointerStart{};
        Vec2 contentStart{};
    };
    // The anchored positions between which the content covers the viewport.
    struct Range {
        Vec2 min{};
        Vec2 max{};

        bool operator==(const Range&) const = default;
    };

    bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
    Range Travel() const;
    void MoveContent(Vec2 position);
    float Coast(Axis axis, float position, const Range& travel, float seconds);
    void Report(const Range& travel);

    Ref<Node> _content;
    Ref<Node> _viewport;
    std::array<Ref<Scrollbar>, 2> _scrollbars;
    std::optional<Drag> _drag;
    Vec2 _velocity{};
    Vec2 _lastPosition{};
    std::optional<Range> _lastTravel;
    bool _reporting = false;
};

}  // namespace Engine
