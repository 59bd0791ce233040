// Columns: VerticalAlignmentUI places by anchored position, VerticalAlignment by local position.
#pragma once

#include "framework/ui/layout/line_arranger.h"

namespace Quendel {

class ColumnArranger : public LineArranger {
public:
    enum class Alignment : int32_t { Top, Bottom, Center };

    Alignment alignmentType = Alignment::Top;
    // From one child to the next; negative runs downwards.
    float rowDistance = 0;
    // How much further right each child stands than the one before.
    float xOffset = 0;

protected:
    using LineArranger::LineArranger;

    Engine::Vec2 PlaceOf(int index, int count) const override;
};

class VerticalAlignmentUI : public ColumnArranger {
public:
    VerticalAlignmentUI() : ColumnArranger(ArrangeSpace::Anchored) {}
};

class VerticalAlignment : public ColumnArranger {
public:
    VerticalAlignment() : ColumnArranger(ArrangeSpace::Local) {}
};

}  // namespace Quendel
