/*
 * Keeps one record for the mouse and for each finger id, and turns each input into calls on the
 * components of the nodes concerned. An input first refreshes the record's event and hit node,
 * then its hover chain, and then its phase decides whether a press, move, wheel or release
 * follows. A press fixes which nodes will hear of the up, the click and the drag. Later steps use
 * those stored nodes, wherever the pointer has gone since, and clear them as they are served.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/pointer/input_module.h"
#include "engine/ui/pointer/raycast.h"

namespace Engine::PointerRouter {
namespace {

using Phase = PointerInput::Phase;

// The mouse or one finger.
class Pointer {
public:
    void Handle(const PointerInput& input);
    const PointerEvent& Event() const { return _event; }

private:
    template <class Handler>
    Node* Receiver() const {
        return FindHandlerNode<Handler>(_event.hit.Get());
    }
    template <class Handler>
    void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&)) const;

    void Hover(Node* hit);
    void Press();
    void Move();
    void BeginDrag();
    void Release(bool mayClick);

    // Kept from one input to the next: the stored position is what the next delta is measured
    // from, and `dragging` stays true from BeginDrag until Release.
    PointerEvent _event;
    // Innermost first.
    std::vector<Ref<Node>> _hovered;
    // Who is to hear how the press that is under way goes on.
    Ref<Node> _upReceiver;
    Ref<Node> _clickReceiver;
    Ref<Node> _dragReceiver;
};

struct Pointers {
    std::map<int, Pointer> byId;
};

// A handler may add components, switch the node off or destroy it.
template <class Handler>
void Pointer::Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&)) const {
    if (!node) return;
    // The components are copied first because a handler that adds or removes one would otherwise
    // upset the loop. Their active state is asked again before each call, so one handler can
    // silence those after it.
    const std::vector<Ref<Component>> components(node->Components().begin(), node->Components().end());
    for (const Ref<Component>& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler != nullptr && component->IsActiveAndEnabled()) Log::Guarded([&] { (handler->*method)(_event); });
    }
}

void Pointer::Handle(const PointerInput& input) {
    // The release of the last press went missing.
    if (input.phase == Phase::Down) Release(false);

    _event.pointerId = input.id;
    // A press starts with no delta, since a finger's stored position may be where an earlier touch
    // ended.
    _event.delta = input.phase == Phase::Down ? Vec2(0) : input.position - _event.position;
    _event.position = input.position;
    _event.wheel = input.wheel;
    _event.hit = input.phase == Phase::Cancel ? nullptr : Raycast::Top(input.position);
    Hover(_event.hit.Get());

    switch (input.phase) {
        case Phase::Down: return Press();
        case Phase::Move: return Move();
        case Phase::Wheel: return Send(Receiver<WheelHandler>(), &WheelHandler::OnWheel);
        case Phase::Cancel: return Release(false);
        case Phase::Up:
            // The final position may itself complete a drag. Moving first lets BeginDrag take the
            // click away before Release looks for one.
            Move();
            Release(true);
            if (input.id != PointerInput::kMouse) Hover(nullptr);
    }
}

void Pointer::Hover(Node* hit) {
    std::vector<Ref<Node>> now;
    for (Node* node = hit; node != nullptr; node = node->Parent()) {
        now.emplace_back(node);
    }
    // The new chain is stored before any handler runs. Going from a child C to its sibling D sends
    // an exit to C and an enter to D, while their shared ancestors are in both lists and hear
    // nothing.
    const std::vector<Ref<Node>> before = std::exchange(_hovered, now);
    for (const Ref<Node>& node : before) {
        if (std::ranges::count(now, node) == 0) Send(node, &PointerHoverHandler::OnPointerExit);
    }
    for (const Ref<Node>& node : now) {
        if (std::ranges::count(before, node) == 0) Send(node, &PointerHoverHandler::OnPointerEnter);
    }
}

void Pointer::Press() {
    _event.pressPosition = _event.position;
    _upReceiver = Receiver<PointerUpHandler>();
    _clickReceiver = Receiver<PointerClickHandler>();
    _dragReceiver = Receiver<DragHandler>();
    const Ref<Node> downReceiver = Receiver<PointerDownHandler>();

    const Selectable* selected = Selectable::Selected();
    // Clearing comes before OnPointerDown, so a selection made by that handler survives.
    if (selected != nullptr && &selected->GetNode() != downReceiver.Get()) Log::Guarded(Selectable::ClearSelection);
    Send(downReceiver, &PointerDownHandler::OnPointerDown);
    Send(_dragReceiver, &DragHandler::OnInitializePotentialDrag);
}

void Pointer::Move() {
    if (!_dragReceiver || _event.delta == Vec2(0)) return;
    const float travelled = glm::distance(_event.position, _event.pressPosition);
    // Distance is taken straight from the press point, not along the path. With a scale factor of
    // 1.5 the drag starts at 20 * 1.5 = 30.
    if (!_event.dragging && travelled >= kDragThreshold * Canvas::ScaleFactor()) BeginDrag();
    if (_event.dragging) Send(_dragReceiver, &DragHandler::OnDrag);
}

void Pointer::BeginDrag() {
    _event.dragging = true;
    // The delta now covers the whole way since the press, so the travel below the threshold is not
    // lost: pressed at x 100 and now at 130, OnBeginDrag and the OnDrag that follows both see 30.
    _event.delta = _event.position - _event.pressPosition;
    _clickReceiver = nullptr;
    Send(_dragReceiver, &DragHandler::OnBeginDrag);
    // A different node that took the press gets its up now, and the exchange keeps Release from
    // sending it again.
    if (_upReceiver != _dragReceiver) Send(std::exchange(_upReceiver, {}), &PointerUpHandler::OnPointerUp);
}

void Pointer::Release(bool mayClick) {
    // The stored receivers are emptied before any handler is called, so a second Release finds
    // nobody to notify. A click needs the same click receiver under the pointer as at the press.
    const Ref<Node> clicked = std::exchange(_clickReceiver, {});
    const Ref<Node> dragged = std::exchange(_dragReceiver, {});
    const bool clicks = mayClick && clicked.Get() == Receiver<PointerClickHandler>();
    Send(std::exchange(_upReceiver, {}), &PointerUpHandler::OnPointerUp);
    if (clicks) Send(clicked, &PointerClickHandler::OnPointerClick);
    if (_event.dragging) Send(dragged, &DragHandler::OnEndDrag);
    _event.dragging = false;
}

}  // namespace

[[gnu::hot]] void Dispatch() {
    const auto inputs = Input::PointerInputs();
    for (size_t i = 0; i < inputs.size(); ++i) {
        // A mouse can report many moves a frame; the last of a run stands for them all.
        const bool superseded = i + 1 < inputs.size() && inputs[i].phase == Phase::Move &&
                                inputs[i + 1].phase == Phase::Move && inputs[i + 1].id == inputs[i].id;
        // For Move, Move, Up of one id, only the first is dropped. The second still carries the
        // full distance, because its delta is measured from the last handled position.
        if (superseded) continue;
        Pointer& pointer = Immortal<Pointers>().byId[inputs[i].id];
        pointer.Handle(inputs[i]);
        // A handler may have switched the module off or on.
        if (InputModule* module = InputModule::Current()) module->Record(pointer.Event());
    }
}

}  // namespace Engine::PointerRouter
