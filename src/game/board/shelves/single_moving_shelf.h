// A conveyor shelf with one item in each layer.
#pragma once

#include "game/board/shelves/moving_shelf.h"

namespace Game {

class SingleMovingShelf final : public MovingShelf {
public:
    // The room that one takes on its conveyor, in world units. The loader spreads these shelves 2% wider than its grid,
    // so that a row of them, two columns apart, stands edge to edge.
    static constexpr Engine::Vec2 kExtent{2.16f * 1.02f, 4.32f};

    static SingleMovingShelf& Build(Engine::Node& root);
};

}  // namespace Game
