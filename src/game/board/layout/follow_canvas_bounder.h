// Keeps its node at a marker on the canvas, looking again once a second.
#pragma once

#include "game/board/layout/canvas_bounder.h"
#include "game/common/utilities/update_optimize_behaviour.h"

namespace Game {

class FollowCanvasBounder final : public UpdateOptimizeBehaviour {
public:
    explicit FollowCanvasBounder(CanvasBounder* marker = nullptr, RectSide followSide = RectSide::Center)
        : canvasBounder(marker), _followSide(followSide) {}

    Engine::Ref<CanvasBounder> canvasBounder;

    // In world units. It takes effect at the next update.
    Engine::Vec2 Offset() const { return _offset; }
    void SetOffset(Engine::Vec2 offset) { _offset = offset; }

    void UpdatePosition();

private:
    void OnStart() override { UpdatePosition(); }
    void DoUpdate() override { UpdatePosition(); }

    RectSide _followSide;
    Engine::Vec2 _offset{};
};

}  // namespace Game
