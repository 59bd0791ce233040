// A recycling list of one row, with an optional end piece on either side. The scroll view's horizontal scrollbar drives
// it.
#pragma once

#include "framework/ui/scroll/recycling_scroll_view.h"

namespace Quendel {

class OptimizedHorizontalScrollView : public RecyclingScrollView {
public:
    // The visible area.
    Engine::Ref<Engine::Node> viewRect;
    // Inside the container; they count while they are active.
    Engine::Ref<Engine::Node> borderLeft;
    Engine::Ref<Engine::Node> borderRight;

    // Unless forced, these do nothing for the count that the list already has.
    void Init(OptimizedScrollItem& pTemplate, int pTotalItems, bool pForce);
    void Init(int pTotalItems, bool pForce);
    // Adds that many entries at the end.
    void Expand(int pTotalSlot);
    int TotalFullCellVisible() const;

    void ScrollToTop(bool tween = false) { ScrollToValue(0, tween); }
    void ScrollToBot(bool tween = false) { ScrollToValue(1, tween); }
    // Brings the entry to the start of the view, and to its middle.
    void ScrollToTarget(int pIndex);
    void CenterChild(int pIndex);

    void ScrollBarChanged(float pNormPos);
    void RefreshScrollBar() { ScrollBarChanged(Bar().Value()); }

protected:
    void OnStart() override;

private:
    Engine::Scrollbar& Bar() const { return *Engine::Ref(scrollView->HorizontalScrollbar()); }
    void Measure();
    void ScrollToValue(float value, bool tween);
    float OffsetOf(int index) const;
    float MaxX() const;
    void JumpTo(float x);

    // The end pieces' shares of the container's width.
    float m_leftBarOffset = 0;
    float m_rightBarOffset = 0;
};

}  // namespace Quendel
