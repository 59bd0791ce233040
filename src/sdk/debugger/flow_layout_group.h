// Lays its children out like words in a paragraph: left to right in rows, starting a new row when the next child no
// longer fits the width. With a lower alignment the last children fill the bottom row.
#pragma once

#include <vector>

#include "engine/ui/layout/layout_group.h"

namespace Nobrin {

class FlowLayoutGroup final : public Engine::LayoutGroup {
public:
    // Every child of a row takes the row's height.
    bool ChildForceExpandHeight = false;
    // Children with a flexible width share the row's spare width.
    bool ChildForceExpandWidth = false;
    // Between neighbours in a row, and between rows.
    float Spacing = 0;

    bool IsCenterAlign() const;
    bool IsRightAlign() const;
    bool IsMiddleAlign() const;
    bool IsLowerAlign() const;

    // The width asks only for room for the widest child; the height is that of the rows.
    Engine::LayoutSizes Measure(Engine::Axis axis) const override;

    float GetGreatestMinimumChildWidth() const;
    // Lays out the rows along one axis, or only measures them, and gives their total height.
    float SetLayout(Engine::Axis axis, bool layoutInput);
    // The top of a row.
    float CalculateRowVerticalOffset(float groupHeight, float yOffset, float currentRowHeight) const;

protected:
    // The rows are measured again before they are placed vertically, as a middle alignment needs their height.
    void PlaceChildren(Engine::Axis axis) override;

private:
    void LayoutRow(float rowWidth, float rowHeight, float maxWidth, float xOffset, float yOffset, Engine::Axis axis);

    std::vector<Engine::Node*> _rowList;
    // As the last measure of the height found it; a middle alignment centres the rows by it.
    mutable float _layoutHeight = 0;
};

}  // namespace Nobrin
