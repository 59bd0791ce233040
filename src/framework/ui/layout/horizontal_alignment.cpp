/*
 * Computes where each child of a row stands, from its steps to the origin times cellDistance,
 * after Prepare has narrowed that distance to fit.
 */
#include "framework/ui/layout/horizontal_alignment.h"

#include <cmath>

namespace Quendel {

using namespace Engine;

void RowArranger::Prepare(int count) {
    const float width = std::abs(cellDistance * float(count));
    // Five children at 120 count as 600 wide, so a limit of 300 makes the distance 60. The sign
    // survives, and an empty row has width 0 and never reaches the division.
    if (maxContainerWidth > 0 && width > maxContainerWidth) cellDistance = cellDistance * maxContainerWidth / width;
}

float RowArranger::StepsOf(int index, int count) const {
    if (alignmentType == Alignment::Center) return StepsFromOrigin(LineOrigin::Middle, index, count);
    return StepsFromOrigin(alignmentType == Alignment::Left ? LineOrigin::First : LineOrigin::Last, index, count);
}

Vec2 HorizontalAlignmentUI::PlaceOf(int index, int count) const {
    const bool arched = height > 0 && heightCurve.Keys().size() >= 2;
    // Spreads the row over the curve from 0 to 1: of five children the second reads it at 0.25.
    // One or two children all read the middle.
    const float along = count >= 3 ? float(index) / float(count - 1) : 0.5f;
    return {cellDistance * StepsOf(index, count), arched ? height * Clamp01(heightCurve.Evaluate(along)) : height};
}

Vec2 HorizontalAlignment::PlaceOf(int index, int count) const {
    const float steps = StepsOf(index, count);
    // The slant of a centred row is not centred: it starts one step up.
    return {cellDistance * steps, yOffset * (alignmentType == Alignment::Center ? float(index + 1) : steps)};
}

}  // namespace Quendel
