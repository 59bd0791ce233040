// Rows: HorizontalAlignmentUI places by anchored position and can bend into an arc, HorizontalAlignment places by local
// position and can slant.
#pragma once

#include "framework/ui/layout/line_arranger.h"

namespace Quendel {

class RowArranger : public LineArranger {
public:
    enum class Alignment : int32_t { Left, Right, Center };

    Alignment alignmentType = Alignment::Left;
    // From one child to the next; may be negative.
    float cellDistance = 0;
    // When above 0, a row that would be wider narrows `cellDistance`, for good.
    float maxContainerWidth = 0;

protected:
    using LineArranger::LineArranger;

    void Prepare(int count) override;
    float StepsOf(int index, int count) const;
};

class HorizontalAlignmentUI : public RowArranger {
public:
    HorizontalAlignmentUI() : RowArranger(ArrangeSpace::Anchored) {}

    // Every child's y or, when above 0 and given a curve, the peak of the arc.
    float height = 0;
    Engine::Curve heightCurve;

protected:
    Engine::Vec2 PlaceOf(int index, int count) const override;
};

class HorizontalAlignment : public RowArranger {
public:
    HorizontalAlignment() : RowArranger(ArrangeSpace::LocalFlat) {}

    // How much higher each child stands than the one before.
    float yOffset = 0;

protected:
    Engine::Vec2 PlaceOf(int index, int count) const override;
};

}  // namespace Quendel
