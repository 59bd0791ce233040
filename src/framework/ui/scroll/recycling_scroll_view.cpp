/*
 * Manages the pool of cells, their placing and the animated scrolling for the lists built on it. A
 * build calls BeginBuild, sets `_pitch` and the container's size, then calls MeasureLine and
 * PlaceCells in that order, as each uses what came before. Scrolling then goes through ShowWindow,
 * which only moves cells and marks them as due. The late update does the filling.
 */
#include "framework/ui/scroll/recycling_scroll_view.h"

#include "engine/core/numbers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/layout.h"
#include "framework/helpers/list_pool.h"

namespace Quendel {

using namespace Engine;

namespace {

constexpr int kPreparedCells = 5;
constexpr float kShortestGlide = 0.1f;

}  // namespace

void RecyclingScrollView::MoveItemByIndex(Node& item, int index) const {
    item.SetAnchoredPosition(m_startPos + m_offsetVec * (_pitch * float(index)));
}

Vec2 RecyclingScrollView::BeginBuild(int totalItems) {
    // The view may have been made in this very frame.
    Layout::Update();
    StopScrolling();
    // The pool must hold a cell from here on, since its first one is measured below and in
    // MeasureLine.
    if (m_itemsScrolled.empty()) {
        ComponentExtension::Prepare(m_itemsScrolled, *itemTemplate, container.Get(), kPreparedCells);
    }
    ComponentExtension::Free(m_itemsScrolled);
    // A template that stands in the scene itself would otherwise show as an extra cell.
    if (!itemTemplate->GetNode().IsPrototype()) itemTemplate->GetNode().SetActive(false);
    m_optimizedTotal = 0;
    total = std::max(totalItems, 0);
    container->SetAnchoredPosition({0, 0});
    return m_itemsScrolled.front()->GetNode().Size();
}

void RecyclingScrollView::MeasureLine(Axis axis, float viewLength, int cellsInLine) {
    const float cellLength = m_itemsScrolled.front()->GetNode().Size()[axis];
    m_offsetVec = axis == kHorizontal ? Vec2(1, 0) : Vec2(0, -1);
    m_halfSizeContainer = container->Size()[axis] / 2;
    // The centre of the first cell, half a cell in from the container's edge. For a cell of 90 in
    // a container of 1000 that is -455 across, or +455 up in a vertical list.
    m_startPos = m_offsetVec * (cellLength / 2 - m_halfSizeContainer);
    // A very small pitch makes this count huge, so it saturates; PlaceCells then limits it to
    // `total`.
    m_totalVisible = SaturatingMul(cellsInLine, CeilToInt(viewLength / _pitch));
    m_totalBuffer = cellsInLine * kBufferLines;
}

void RecyclingScrollView::PlaceCells() {
    const int wanted = std::min(total, SaturatingAdd(m_totalVisible, m_totalBuffer));
    for (; m_optimizedTotal < wanted; ++m_optimizedTotal) {
        // By place, not by asking for a free cell: one in use may have switched itself off.
        if (m_optimizedTotal == std::ssize(m_itemsScrolled)) {
            const Node& first = m_itemsScrolled.front()->GetNode();
            const std::string name = first.Name() + "_" + std::to_string(m_optimizedTotal + 1);
            ComponentExtension::Prepare(m_itemsScrolled, *itemTemplate, container.Get(), 1, name);
        }
        OptimizedScrollItem& cell = *m_itemsScrolled[size_t(m_optimizedTotal)];
        MoveItemByIndex(cell.GetNode(), m_optimizedTotal);
        // Forced, because after a rebuild the same index may stand for different data.
        cell.UpdateContent(m_optimizedTotal, true);
        cell.GetNode().SetActive(true);
    }
}

void RecyclingScrollView::ScrollToStart(float viewLength) {
    // Lines up the starting edges of container and view: for lengths of 1000 and 400 the
    // container's centre moves 300 across, or 300 down.
    container->SetAnchoredPosition(m_offsetVec * (m_halfSizeContainer - viewLength / 2));
}

int RecyclingScrollView::WindowStart(float fraction) const {
    // With 100 entries, 5 visible and 2 spare, a fraction of 0.5 gives 48 - 2 = 46. A list that
    // fits in view gives 0.
    return std::max(CeilToInt(Clamp01(fraction) * float(total - m_totalVisible)) - m_totalBuffer, 0);
}

// The window must lie within the list, as indices are not checked against `total`. With 7 cells,
// going from a start of 46 to 47 sends cell 4 from entry 46 to entry 53; the other six keep their
// entries and are not refilled.
void RecyclingScrollView::ShowWindow(int firstIndex) {
    for (int index = firstIndex; index < firstIndex + m_optimizedTotal; ++index) {
        OptimizedScrollItem& cell = *m_itemsScrolled[size_t(index % m_optimizedTotal)];
        MoveItemByIndex(cell.GetNode(), index);
        cell.UpdateContent(index, false);
    }
}

void RecyclingScrollView::Glide(float from, float to, float secondsForWholeList, std::function<void(float)> write,
                                std::function<void()> onComplete) {
    StopScrolling();
    if (Approximately(from, to)) {
        if (onComplete) onComplete();
        return;
    }
    // At 2 seconds for the whole list, a step of 0.02 would take 0.04 seconds, so it is stretched
    // to 0.1.
    const float seconds = std::max(std::abs(to - from) * secondsForWholeList, kShortestGlide);
    _glide = Tweens::Float(*this, from, to, seconds, std::move(write)).OnComplete(std::move(onComplete));
}

void RecyclingScrollView::StopScrolling() {
    _glide.Kill();
    scrollView->StopMovement();
}

void RecyclingScrollView::OnLateUpdate() {
    // By index: a cell that fills itself may rebuild the list.
    for (size_t i = 0; i < m_itemsScrolled.size(); ++i) {
        m_itemsScrolled[i]->ManualUpdate();
    }
}

}  // namespace Quendel
