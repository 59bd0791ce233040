#include "framework/ui/safe_area/ui_anchor.h"

#include <stdexcept>

#include "engine/core/enum_names.h"
#include "engine/scene/node.h"

namespace Quendel {

using namespace Engine;

void UIAnchor::UpdateAnchor() {
    if (!IsEnumDefined(anchorType)) throw std::out_of_range("anchorType");
    // The nine points are numbered row by row from the top left.
    const int column = int(anchorType) % 3;
    const int row = int(anchorType) / 3;
    Node& node = GetNode();
    node.SetAnchor(Vec2(column, 2 - row) / 2.0f);
    node.SetPivot(Vec2(0));
    node.SetOffsets(Vec2(0), Vec2(0));
    node.SetName('*' + EnumName(anchorType) + '*');
}

}  // namespace Quendel
