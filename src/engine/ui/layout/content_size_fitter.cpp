/*
 * Turns the size that Layout::Measure reports into a size delta by taking away what the anchors
 * already span: a wanted width of 120, with anchors across half of a 200 wide parent, gives 20.
 */
#include "engine/ui/layout/content_size_fitter.h"

namespace Engine {

void ContentSizeFitter::Fit(Axis axis) {
    const FitMode mode = axis == kHorizontal ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    Node& node = GetNode();
    const LayoutSizes wanted = Layout::Measure(node, axis);
    const Vec2 parentSize = node.Parent() != nullptr ? node.Parent()->Size() : Vec2(0);
    const Vec2 anchorSpan = parentSize * (node.AnchorMax() - node.AnchorMin());
    Vec2 sizeDelta = node.SizeDelta();
    sizeDelta[axis] = (mode == FitMode::MinSize ? wanted.min : wanted.preferred) - anchorSpan[axis];
    node.SetSizeDelta(sizeDelta);
}

}  // namespace Engine
