/*
 * Lays a row of entries out in a container as wide as all of them, and works out from the
 * scrollbar's value which of them get cells. Init and Expand size the container before they call
 * Measure, since it takes the end pieces' shares from that width. ScrollToValue moves the bar,
 * while ScrollToTarget and CenterChild place the container directly, within its bounds.
 */
#include "framework/ui/scroll/optimized_horizontal_scroll_view.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "framework/common/debug.h"

namespace Quendel {

using namespace Engine;

namespace {

constexpr float kSecondsEndToEnd = 2;

float WidthIfActive(const Ref<Node>& piece) {
    return piece && piece->IsActive() ? piece->Size().x : 0;
}

}  // namespace

void OptimizedHorizontalScrollView::OnStart() {
    Bar().onValueChanged.Add(this, &OptimizedHorizontalScrollView::ScrollBarChanged);
}

void OptimizedHorizontalScrollView::Init(OptimizedScrollItem& pTemplate, int pTotalItems, bool pForce) {
    itemTemplate = pTemplate;
    Init(pTotalItems, pForce);
}

void OptimizedHorizontalScrollView::Init(int pTotalItems, bool pForce) {
    if (pTotalItems == total && !pForce && !m_itemsScrolled.empty()) return;
    const Vec2 cell = BeginBuild(pTotalItems);
    _pitch = cell.x + spacing;
    container->SetSize({_pitch * float(total) + WidthIfActive(borderLeft) + WidthIfActive(borderRight), cell.y});
    Measure();
    PlaceCells();
    ScrollToStart(viewRect->Size().x);
}

void OptimizedHorizontalScrollView::Expand(int pTotalSlot) {
    if (pTotalSlot <= 0 || m_itemsScrolled.empty()) return;
    total += pTotalSlot;
    container->SetSize(container->Size() + Vec2(_pitch * float(pTotalSlot), 0));
    Measure();
    PlaceCells();
    RefreshScrollBar();
}

void OptimizedHorizontalScrollView::Measure() {
    MeasureLine(kHorizontal, viewRect->Size().x);
    m_startPos.x += WidthIfActive(borderLeft);
    m_leftBarOffset = InverseLerp(0, container->Size().x, WidthIfActive(borderLeft));
    m_rightBarOffset = InverseLerp(0, container->Size().x, WidthIfActive(borderRight));
}

int OptimizedHorizontalScrollView::TotalFullCellVisible() const {
    // Each entry counts with its spacing: a view of 500 with cells of 100 and a spacing of 10
    // gives 4.
    return FloorToInt(viewRect->Size().x / (itemTemplate->GetNode().Size().x + spacing));
}

void OptimizedHorizontalScrollView::ScrollBarChanged(float pNormPos) {
    if (m_optimizedTotal == 0) return Debug::LogError("m_OptimizedTotal should not be Zero");
    // With shares of 0.1 on both sides, the values 0, 0.5 and 1 become -0.1, 0.5 and 1.1.
    const int start = WindowStart(pNormPos + m_rightBarOffset * pNormPos - (1 - pNormPos) * m_leftBarOffset);
    // With end pieces that window is a guess, which near an end can leave the entries at the view's far side without
    // cells: it must reach from the first entry in view to the last.
    const float view = viewRect->Size().x;
    // How far the view's left edge is past the first entry; negative while the left end piece is
    // in view.
    const float scrolled = Clamp01(pNormPos) * std::max(container->Size().x - view, 0.0f) - WidthIfActive(borderLeft);
    const int firstInView = std::max(FloorToInt(scrolled / _pitch), 0);
    const int lastInView = std::min(CeilToInt((scrolled + view) / _pitch), total) - 1;
    // With 10 cells and entries 12 to 19 in view, a guess of 13 becomes 12, and one of 8 becomes
    // 10, so that the window still reaches 19.
    ShowWindow(std::max(std::min(start, firstInView), lastInView + 1 - m_optimizedTotal));
}

void OptimizedHorizontalScrollView::ScrollToValue(float value, bool tween) {
    if (tween) return Glide(Bar().Value(), value, kSecondsEndToEnd, [this](float step) { Bar().SetValue(step); });
    StopScrolling();
    Bar().SetValue(value);
}

void OptimizedHorizontalScrollView::ScrollToTarget(int pIndex) {
    JumpTo(MaxX() - OffsetOf(pIndex) - itemTemplate->GetNode().LocalRect().Center().x);
}

void OptimizedHorizontalScrollView::CenterChild(int pIndex) {
    // An entry near an end may stop short of the middle, as JumpTo holds the container to its
    // bounds.
    JumpTo(-(m_startPos.x + OffsetOf(pIndex)));
}

float OptimizedHorizontalScrollView::OffsetOf(int index) const {
    // The outer max turns the -1 of an empty list into 0.
    return _pitch * float(std::max(std::min(index, total - 1), 0));
}

float OptimizedHorizontalScrollView::MaxX() const {
    return -container->LocalRect().Min().x - viewRect->Size().x / 2;
}

void OptimizedHorizontalScrollView::JumpTo(float x) {
    StopScrolling();
    const float minX = viewRect->Size().x / 2 - container->LocalRect().Max().x;
    // If the container is narrower than the view, the bounds cross and MaxX wins, which leaves it
    // at the view's left edge: a centred 200 in 400 gives -100.
    container->SetAnchoredPosition({std::min(std::max(x, minX), MaxX()), container->AnchoredPosition().y});
}

}  // namespace Quendel
