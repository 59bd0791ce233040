#include "framework/ui/layout/vertical_alignment.h"

namespace Quendel {

Engine::Vec2 ColumnArranger::PlaceOf(int index, int count) const {
    if (alignmentType == Alignment::Center) {
        // The slant of a centred column is not centred: it starts one step to the side.
        return {xOffset * float(index + 1), rowDistance * StepsFromOrigin(LineOrigin::Middle, index, count)};
    }
    const LineOrigin origin = alignmentType == Alignment::Top ? LineOrigin::First : LineOrigin::Last;
    return Engine::Vec2(xOffset, rowDistance) * StepsFromOrigin(origin, index, count);
}

}  // namespace Quendel
