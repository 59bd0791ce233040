/*
 * Breaks the children into rows by their preferred widths and places each row according to the
 * child alignment. SetLayout does the walk for both purposes: as a measurement it only adds up the
 * height, otherwise it passes each finished row to LayoutRow. The height depends on the node's
 * current width, and a middle alignment also needs _layoutHeight from an earlier measurement. With
 * a lower alignment the walk runs backwards, from the last child and the bottom edge upwards.
 */
#include "sdk/debugger/flow_layout_group.h"

#include <algorithm>

#include "engine/ui/layout/layout.h"

namespace Nobrin {

using Engine::Alignment;
using Engine::Axis;
using Engine::kHorizontal;
using Engine::kVertical;

bool FlowLayoutGroup::IsCenterAlign() const {
    return childAlignment == Alignment::UpperCenter || childAlignment == Alignment::MiddleCenter ||
           childAlignment == Alignment::LowerCenter;
}

bool FlowLayoutGroup::IsRightAlign() const {
    return childAlignment == Alignment::UpperRight || childAlignment == Alignment::MiddleRight ||
           childAlignment == Alignment::LowerRight;
}

bool FlowLayoutGroup::IsMiddleAlign() const {
    return childAlignment == Alignment::MiddleLeft || childAlignment == Alignment::MiddleCenter ||
           childAlignment == Alignment::MiddleRight;
}

bool FlowLayoutGroup::IsLowerAlign() const {
    return childAlignment == Alignment::LowerLeft || childAlignment == Alignment::LowerCenter ||
           childAlignment == Alignment::LowerRight;
}

Engine::LayoutSizes FlowLayoutGroup::Measure(Axis axis) const {
    if (axis == kHorizontal) return {GetGreatestMinimumChildWidth() + padding.Total(kHorizontal), -1, -1};
    // Measuring walks the rows without placing anything, so it leaves the group as it was but for the height.
    _layoutHeight = const_cast<FlowLayoutGroup&>(*this).SetLayout(kVertical, true);
    return {_layoutHeight, _layoutHeight, -1};
}

void FlowLayoutGroup::PlaceChildren(Axis axis) {
    if (axis == kVertical) _layoutHeight = SetLayout(kVertical, true);
    SetLayout(axis, false);
}

float FlowLayoutGroup::GetGreatestMinimumChildWidth() const {
    float widest = 0;
    for (const Engine::Node* child : LayoutChildren()) {
        widest = std::max(widest, Engine::Layout::Measure(*child, kHorizontal).min);
    }
    return widest;
}

float FlowLayoutGroup::CalculateRowVerticalOffset(float groupHeight, float yOffset, float currentRowHeight) const {
    // For a lower alignment yOffset counts from the bottom and is turned into a top here: in a
    // group 100 high, offset 10 and row height 20 give 70.
    if (IsLowerAlign()) return groupHeight - yOffset - currentRowHeight;
    // Shifts all rows by half the spare height: with a group of 100, rows of 60 in total and an
    // offset of 10, the row starts at 30.
    if (IsMiddleAlign()) return yOffset + groupHeight / 2 - _layoutHeight / 2;
    return yOffset;
}

float FlowLayoutGroup::SetLayout(Axis axis, bool layoutInput) {
    const Engine::Vec2 size = GetNode().Size();
    const float groupHeight = size.y;
    const float workingWidth = size.x - padding.left - padding.right;
    // The walk begins with the padding of the edge it starts from; the opposite padding is added
    // at the end, so the returned height holds both.
    float yOffset = IsLowerAlign() ? padding.bottom : padding.top;
    float rowWidth = 0;
    float currentRowHeight = 0;

    // Captures by reference, so it uses the values at the moment of the call and must run before
    // the row's width, height and list are reset.
    const auto placeRow = [&] {
        LayoutRow(rowWidth, currentRowHeight, workingWidth, padding.left,
                  CalculateRowVerticalOffset(groupHeight, yOffset, currentRowHeight), axis);
    };

    // The span stays valid while nothing asks for the children again, and the rows only measure and place them.
    const std::vector<Engine::Node*> children(LayoutChildren().begin(), LayoutChildren().end());
    _rowList.clear();
    for (size_t i = 0; i < children.size(); ++i) {
        Engine::Node& child = *children[IsLowerAlign() ? children.size() - 1 - i : i];
        // Capping at the working width lets an oversized child have a row to itself, and means the
        // first child of a row never causes a break.
        const float childWidth = std::min(Engine::Layout::Measure(child, kHorizontal).preferred, workingWidth);
        const float childHeight = Engine::Layout::Measure(child, kVertical).preferred;

        if (!_rowList.empty()) rowWidth += Spacing;
        // With a width of 100, a spacing of 10 and children of 40, 40 and 30, the first two make
        // 90; the third would need 130, so it opens a new row.
        if (childWidth + rowWidth > workingWidth) {
            if (!layoutInput) {
                // Takes off the gap added for the child that did not fit, 100 back to 90 in that
                // case, so that alignment works with the true row width.
                rowWidth -= Spacing;
                placeRow();
            }
            _rowList.clear();
            yOffset += currentRowHeight + Spacing;
            rowWidth = 0;
            currentRowHeight = 0;
        }
        _rowList.push_back(&child);
        rowWidth += childWidth;
        currentRowHeight = std::max(currentRowHeight, childHeight);
    }
    // No further child comes to close the last row, so it is placed here.
    if (!layoutInput) placeRow();

    _rowList.clear();
    yOffset += currentRowHeight;
    yOffset += IsLowerAlign() ? padding.top : padding.bottom;
    return yOffset;
}

void FlowLayoutGroup::LayoutRow(float rowWidth, float rowHeight, float maxWidth, float xOffset, float yOffset,
                                Axis axis) {
    float extraWidth = 0;
    if (ChildForceExpandWidth) {
        const auto flexible = std::ranges::count_if(_rowList, [](const Engine::Node* child) {
            return Engine::Layout::Measure(*child, kHorizontal).flexible > 0;
        });
        // A width of 100 with 70 used and two flexible children gives each 15 more. When
        // ChildForceExpandWidth is set, centre and right alignment are not applied, even if no
        // child is flexible.
        if (flexible >= 1) extraWidth = (maxWidth - rowWidth) / float(flexible);
    } else if (IsCenterAlign()) {
        xOffset += (maxWidth - rowWidth) / 2;
    } else if (IsRightAlign()) {
        xOffset += maxWidth - rowWidth;
    }

    for (size_t j = 0; j < _rowList.size(); ++j) {
        // The backward walk collected a lower-aligned row in reverse; reversing it again keeps the
        // children in their usual order from left to right.
        Engine::Node& child = *_rowList[IsLowerAlign() ? _rowList.size() - 1 - j : j];
        const Engine::LayoutSizes widths = Engine::Layout::Measure(child, kHorizontal);
        float w = widths.preferred + (widths.flexible > 0 ? extraWidth : 0);
        w = std::min(w, maxWidth);
        const float h = ChildForceExpandHeight ? rowHeight : Engine::Layout::Measure(child, kVertical).preferred;
        float y = yOffset;
        // Aligns a child that is lower than its row: height 20 in a row of 30 moves down by 5
        // here, or by 10 for a lower alignment. With forced height both shifts are zero.
        if (IsMiddleAlign()) y += (rowHeight - h) / 2;
        if (IsLowerAlign()) y += rowHeight - h;

        if (axis == kHorizontal) {
            Place(child, kHorizontal, xOffset, w);
        } else {
            Place(child, kVertical, y, h);
        }
        xOffset += w + Spacing;
    }
}

}  // namespace Nobrin
