// A conveyor shelf with three places in each layer.
#pragma once

#include "game/board/shelves/moving_shelf.h"

namespace Game {

class NormalMovingShelf final : public MovingShelf {
public:
    static NormalMovingShelf& Build(Engine::Node& root);
};

}  // namespace Game
