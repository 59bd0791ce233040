// What a component implements to hear from the pointer. An event starts at the node that was hit and climbs to the
// nearest node with an enabled handler of its kind; every such handler on that node gets it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace Engine {

struct PointerEvent {
    int pointerId = PointerInput::kMouse;
    // Screen points, and the movement since this pointer's last event.
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
    // Notches, for OnWheel.
    Vec2 wheel{};
    // The topmost node under the pointer.
    Ref<Node> hit;
    bool dragging = false;

    Vec2 WorldPosition() const;
    Vec2 LocalPosition(const Node& node) const;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

// Ends a press, wherever the pointer is by then, and also when another node's drag takes the press over.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

// A press and a release over the same handler, with no drag in between. It follows OnPointerUp.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

// Unlike the others, these reach the node that was hit and all its ancestors.
class PointerHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~PointerHoverHandler() = default;
};

class DragHandler {
public:
    // At the press, before it is known whether a drag will follow.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    // Once the pointer is past the threshold. Here `delta` is the whole movement since the press.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

// The nearest node, from `start` up, with an enabled handler of that kind; null when there is none.
template <class Handler>
Node* FindHandlerNode(Node* start) {
    for (Node* node = start; node != nullptr; node = node->Parent()) {
        for (Component* component : node->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component) != nullptr) return node;
        }
    }
    return nullptr;
}

}  // namespace Engine
