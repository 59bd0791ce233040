// A conveyor shelf with three places in each layer.
#pragma once

#include "game/board/shelves/moving_shelf.h"

namespace Game {

class NormalMovingShelf final : public MovingShelf {
public:
    // The room that one takes on its conveyor, in world units: a row of them stands edge to edge.
    static constexpr Engine::Vec2 kExtent{6.48f, 4.32f};

    static NormalMovingShelf& Build(Engine::Node& root);

    // A conveyor takes an item into the layer that it is meant for, as the other shelves do, and not into its last
    // layer. The loader puts a golden item where it found a free place, and the last layer of a conveyor is often
    // full: sent there, a quarter of the shipped conveyor levels' golden items were refused and never reached the
    // board, and two levels had none at all.
};

}  // namespace Game
