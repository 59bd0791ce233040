// Scales its node with the width of a marker on the canvas, looking again once a second.
#pragma once

#include "game/board/layout/canvas_bounder.h"
#include "game/common/utilities/update_optimize_behaviour.h"

namespace Game {

class ScaleWithCanvasBounder final : public UpdateOptimizeBehaviour {
public:
    Engine::Ref<CanvasBounder> canvasBounder;
    // The marker's width, in world units, at which the scale is 1.
    float baseSize = 10;
    float minScale = 0.8f;
    float maxScale = 1.2f;

    void UpdateScale();

private:
    void OnStart() override { UpdateScale(); }
    void DoUpdate() override { UpdateScale(); }
};

}  // namespace Game
