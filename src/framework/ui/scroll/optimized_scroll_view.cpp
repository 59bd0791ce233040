/*
 * Maps the scrollbar's value to a window of entries, counted from the start of the list. Rebuild
 * relies on its order: BeginBuild sets `total` and gives the cell size, and MeasureLine then reads
 * `_pitch` and the container's size.
 */
#include "framework/ui/scroll/optimized_scroll_view.h"

namespace Quendel {

using namespace Engine;

void OptimizedScrollView::OnStart() {
    const Ref<Scrollbar> bar = IsVertical() ? scrollView->VerticalScrollbar() : scrollView->HorizontalScrollbar();
    bar->onValueChanged.Add(this, &OptimizedScrollView::ScrollBarChanged);
    Rebuild(total);
}

void OptimizedScrollView::Initialize(int pTotalItems) {
    if (pTotalItems != total) Rebuild(pTotalItems);
}

void OptimizedScrollView::Rebuild(int totalItems) {
    const Axis axis = IsVertical() ? kVertical : kHorizontal;
    Vec2 size = BeginBuild(totalItems);
    _pitch = size[axis] + spacing;
    // Ten entries of 90 with a spacing of 10 give a pitch of 100 and a length of 1000.
    size[axis] = _pitch * float(total);
    container->SetSize(size);
    MeasureLine(axis, mask->Size()[axis]);
    PlaceCells();
    ScrollToStart(mask->Size()[axis]);
}

void OptimizedScrollView::ScrollBarChanged(float pNormPos) {
    ShowWindow(WindowStart(IsVertical() ? 1 - pNormPos : pNormPos));
}

}  // namespace Quendel
