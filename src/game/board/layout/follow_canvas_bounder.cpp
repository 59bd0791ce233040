/*
 * Puts the node at the chosen side of the marker plus the offset; without a marker it stays put.
 */
#include "game/board/layout/follow_canvas_bounder.h"

#include "engine/scene/node.h"

namespace Game {

void FollowCanvasBounder::UpdatePosition() {
    if (!canvasBounder) return;
    const Engine::Vec3 point = canvasBounder->GetProjectedPositionOnSide(canvasBounder->GetPosition(), _followSide);
    GetNode().SetPosition(point + Engine::Vec3(_offset, 0));
}

}  // namespace Game
