// A conveyor shelf with one item in each layer.
#pragma once

#include "game/board/shelves/moving_shelf.h"

namespace Game {

class SingleMovingShelf final : public MovingShelf {
public:
    static SingleMovingShelf& Build(Engine::Node& root);
};

}  // namespace Game
