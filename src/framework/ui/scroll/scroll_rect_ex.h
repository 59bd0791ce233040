// A scroll view for nesting: a drag along an axis that it does not scroll goes to the drag handlers above it, so that a
// vertical list (`horizontal = false`) inside a pager lets the pages turn.
#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace Quendel {

class ScrollRectEx : public Engine::ScrollView {
public:
    void OnInitializePotentialDrag(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    using DragStep = void (Engine::DragHandler::*)(const Engine::PointerEvent&);

    void SendToParents(DragStep step, const Engine::PointerEvent& event) const;

    bool m_routeToParent = false;
    Engine::PointerEvent _lastRouted;
};

}  // namespace Quendel
