// A recycling list that scrolls up and down, with one or more cells in each row.
#pragma once

#include "engine/core/event.h"
#include "framework/ui/scroll/recycling_scroll_view.h"

namespace Quendel {

class OptimizedVerticalScrollView : public RecyclingScrollView {
public:
    int totalCellOnRow = 1;
    // Gives the scroll view the height of the list, within these bounds. A maximum of 0 is none.
    bool autoMatchHeight = false;
    float minViewHeight = 0;
    float maxViewHeight = 0;

    // Raised each time the cells have been given their entries for a scroll position.
    Engine::Event<> onContentUpdated;

    // Unless forced, these do not rebuild for the count that the list already has; the first then refills the cells.
    void Init(OptimizedScrollItem& pTemplate, int pTotalItems, bool pForce, int startIndex = 0);
    void Init(int pTotalItems, bool pForce, int startIndex = 0);

    void ScrollToTop(bool tween = false) { ScrollToEnd(1, tween); }
    void ScrollToBot(bool tween = false) { ScrollToEnd(0, tween); }
    // Brings the entry's row to the top of the view.
    void ScrollToIndex(int pIndex, bool pTween = false, std::function<void()> pOnComplete = {});
    // Scrolls to one entry and then on to the other.
    void TestMoveItemToIndex(int a, int b);

    void MoveItemByIndex(Engine::Node& item, int index) const override;
    void ScrollBarChanged(Engine::Vec2 pNormPos);
    void CheckItemsInViewPort();
    // `viewportRect` is in the world, and `index` is a place in the pool.
    bool IsItemVisible(const Engine::Rect& viewportRect, int index) const;

protected:
    void OnStart() override;

private:
    int Columns() const { return std::max(totalCellOnRow, 1); }
    float ViewHeight() const { return scrollView->Viewport().Size().y; }
    float HiddenHeight() const { return std::max(container->Size().y - ViewHeight(), 0.0f); }
    void MatchHeight();
    void ScrollToEnd(float position, bool tween);
    void SetScrollPosition(float position);

    float m_templateSizeX = 0;
};

}  // namespace Quendel
