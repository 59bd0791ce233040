/*
 * Lays the entries out in rows, and on each scroll change works out which of them need a cell.
 * Init builds the list and sets the starting position; after that the scroll view's value event
 * leads to ScrollBarChanged, which moves the window of cells, marks those in the viewport and then
 * tells the listeners. Scroll positions here are normalized, with 1 at the top and 0 at the
 * bottom.
 */
#include "framework/ui/scroll/optimized_vertical_scroll_view.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace Quendel {

using namespace Engine;

namespace {

// How far ahead of the scroll position a grid's window runs, as a share of the list.
constexpr float kGridLead = 0.06f;
constexpr float kSecondsEndToEnd = 1;
constexpr float kSecondsThroughEntries = 2;

Rect WorldRect(const Node& node) {
    const auto corners = node.WorldCorners();
    return Rect::FromMinMax(corners[0], corners[2]);
}

}  // namespace

void OptimizedVerticalScrollView::OnStart() {
    scrollView->onValueChanged.Add(this, &OptimizedVerticalScrollView::ScrollBarChanged);
}

void OptimizedVerticalScrollView::Init(OptimizedScrollItem& pTemplate, int pTotalItems, bool pForce, int startIndex) {
    itemTemplate = pTemplate;
    // Marks the cells even if the Init below returns early for an unchanged count. Cells already
    // in the pool are kept; the new template serves only for those made later.
    for (const auto& cell : m_itemsScrolled) {
        cell->Refresh();
    }
    Init(pTotalItems, pForce, startIndex);
}

void OptimizedVerticalScrollView::Init(int pTotalItems, bool pForce, int startIndex) {
    // The pool is checked as well because `total` starts at 1: a first Init for one entry would
    // otherwise build nothing.
    if (pTotalItems == total && !pForce && !m_itemsScrolled.empty()) return;
    const Vec2 cell = BeginBuild(pTotalItems);
    _pitch = cell.y + spacing;
    m_templateSizeX = Columns() > 1 ? cell.x + spacing : cell.x;
    // Rounds up, so that a part-filled last row counts: 10 entries in 3 columns make 4 rows.
    const int rows = (total + Columns() - 1) / Columns();
    container->SetSize({m_templateSizeX * float(Columns()), _pitch * float(rows)});
    // Has to come before the steps below that read the view's height.
    if (autoMatchHeight) MatchHeight();
    MeasureLine(kVertical, ViewHeight(), Columns());
    PlaceCells();

    if (startIndex > 0) return ScrollToIndex(startIndex);
    ScrollToStart(ViewHeight());
    container->SetAnchoredPosition(container->AnchoredPosition() + Vec2(0, _pitch));
}

void OptimizedVerticalScrollView::MatchHeight() {
    float height = std::max(container->Size().y + 2 * spacing, minViewHeight);
    // Applied last, so the maximum wins if the two bounds conflict.
    if (maxViewHeight > 0) height = std::min(height, maxViewHeight);
    Node& view = scrollView->GetNode();
    view.SetSize({view.Size().x, height});
}

void OptimizedVerticalScrollView::MoveItemByIndex(Node& item, int index) const {
    const int row = index / Columns();
    const int column = index % Columns();
    // Positions are relative to the container's centre. With 3 columns of 100, the container is
    // 300 wide and the columns lie at -100, 0 and 100; entry 7 goes to row 2, column 1.
    item.SetAnchoredPosition(
        {m_templateSizeX * (float(column) + 0.5f) - container->Size().x / 2, m_startPos.y - _pitch * float(row)});
}

void OptimizedVerticalScrollView::ScrollBarChanged(Vec2 pNormPos) {
    // Without placed cells there is nothing to move, and before the first build `_pitch` is still
    // 0, which the divisions below could not take.
    if (m_optimizedTotal == 0) return;
    const float fromTop = 1 - pNormPos.y;
    const float top = Clamp01(fromTop) * HiddenHeight();
    // In a long grid the lead outruns the buffer, and must not take the cells of rows that are still in view; in a
    // short one it falls behind the rows scrolled past, and must not leave the rows at the foot of the view without
    // cells.
    const int firstInView = FloorToInt(top / _pitch) * Columns();
    const int lastInView = std::min(CeilToInt((top + ViewHeight()) / _pitch) * Columns(), total) - 1;
    // Take 300 entries in 3 columns, a pitch of 100 and a view of 500, which gives 21 cells.
    // Halfway down, `top` is 4750 and entries 141 to 158 are in view. The lead alone would start
    // at 154, so the start is pulled back to 141. The lower bound, 158 + 1 - 21 = 138, changes
    // nothing here.
    const int start = std::min(WindowStart(Columns() > 1 ? fromTop + kGridLead : fromTop), firstInView);
    ShowWindow(std::max(start, lastInView + 1 - m_optimizedTotal));
    // Follows ShowWindow because it tests the cells where they now stand.
    CheckItemsInViewPort();
    onContentUpdated.Raise();
}

void OptimizedVerticalScrollView::CheckItemsInViewPort() {
    const Rect viewport = WorldRect(scrollView->Viewport());
    for (int i = 0; i < m_optimizedTotal; ++i) {
        m_itemsScrolled[size_t(i)]->visible = IsItemVisible(viewport, i);
    }
}

bool OptimizedVerticalScrollView::IsItemVisible(const Rect& viewportRect, int index) const {
    return WorldRect(m_itemsScrolled.at(size_t(index))->GetNode()).Overlaps(viewportRect);
}

void OptimizedVerticalScrollView::ScrollToIndex(int pIndex, bool pTween, std::function<void()> pOnComplete) {
    // The lower bound is applied last, so an empty list gives row 0 and not a negative one.
    const int row = std::max(std::min(pIndex, total - 1), 0) / Columns();
    // With a pitch of 100 and 9500 hidden, row 19 is 1900 down, a fifth of the way, so the
    // position is 0.8.
    const float position = 1 - InverseLerp(0, HiddenHeight(), _pitch * float(row));
    if (pTween) {
        return Glide(
            scrollView->NormalizedPosition().y, position, kSecondsThroughEntries,
            [this](float step) { SetScrollPosition(step); }, std::move(pOnComplete));
    }
    StopScrolling();
    SetScrollPosition(position);
    if (pOnComplete) pOnComplete();
    // Gives the cells their entries at once, without waiting for a scroll event. The position is
    // read after the callback, which may itself have scrolled.
    ScrollBarChanged(scrollView->NormalizedPosition());
}

void OptimizedVerticalScrollView::TestMoveItemToIndex(int a, int b) {
    if (a == b || std::min(a, b) < 0 || std::max(a, b) >= total) return;
    ScrollToIndex(a, true, [this, b] { ScrollToIndex(b, true); });
}

void OptimizedVerticalScrollView::ScrollToEnd(float position, bool tween) {
    if (tween) {
        return Glide(scrollView->NormalizedPosition().y, position, kSecondsEndToEnd,
                     [this](float step) { SetScrollPosition(step); });
    }
    StopScrolling();
    SetScrollPosition(position);
}

void OptimizedVerticalScrollView::SetScrollPosition(float position) {
    scrollView->SetNormalizedPosition(kVertical, position);
}

}  // namespace Quendel
