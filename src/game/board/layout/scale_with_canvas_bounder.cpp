/*
 * Scales the node by the marker's width over baseSize, within limits: width 11 over 10 gives 1.1.
 */
#include "game/board/layout/scale_with_canvas_bounder.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace Game {

void ScaleWithCanvasBounder::UpdateScale() {
    if (!canvasBounder) return;
    const float scale = std::clamp(canvasBounder->GetSize().x / baseSize, minScale, maxScale);
    GetNode().SetLocalScale({scale, scale, 1});
}

}  // namespace Game
