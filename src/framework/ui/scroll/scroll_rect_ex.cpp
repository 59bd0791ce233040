#include "framework/ui/scroll/scroll_rect_ex.h"

#include <vector>

namespace Quendel {

using namespace Engine;

void ScrollRectEx::OnInitializePotentialDrag(const PointerEvent& event) {
    SendToParents(&DragHandler::OnInitializePotentialDrag, event);
    ScrollView::OnInitializePotentialDrag(event);
}

void ScrollRectEx::OnBeginDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.delta);
    m_routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y);
    if (!m_routeToParent) return ScrollView::OnBeginDrag(event);
    _lastRouted = event;
    SendToParents(&DragHandler::OnBeginDrag, event);
}

void ScrollRectEx::OnDrag(const PointerEvent& event) {
    if (!m_routeToParent) return ScrollView::OnDrag(event);
    _lastRouted = event;
    SendToParents(&DragHandler::OnDrag, event);
}

void ScrollRectEx::OnEndDrag(const PointerEvent& event) {
    // With two fingers down, both this view and its parents may hold a drag.
    ScrollView::OnEndDrag(event);
    if (std::exchange(m_routeToParent, false)) SendToParents(&DragHandler::OnEndDrag, event);
}

void ScrollRectEx::OnDisable() {
    ScrollView::OnDisable();
    // A pager hides the page that a drag began on, and would then wait for ever for the end of that drag.
    if (std::exchange(m_routeToParent, false)) SendToParents(&DragHandler::OnEndDrag, _lastRouted);
}

void ScrollRectEx::SendToParents(DragStep step, const PointerEvent& event) const {
    std::vector<Ref<Component>> components;
    for (const Node* node = GetNode().Parent(); node != nullptr; node = node->Parent()) {
        components.insert(components.end(), node->Components().begin(), node->Components().end());
    }
    for (const Ref<Component>& component : components) {
        auto* handler = dynamic_cast<DragHandler*>(component.Get());
        if (handler != nullptr && component->IsActiveAndEnabled()) (handler->*step)(event);
    }
}

}  // namespace Quendel
