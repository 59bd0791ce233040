// A conveyor shelf with three places in each layer.
#pragma once

#include "game/board/shelves/moving_shelf.h"

namespace Game {

class NormalMovingShelf final : public MovingShelf {
public:
    // The room that one takes on its conveyor, in world units: a row of them stands edge to edge.
    static constexpr Engine::Vec2 kExtent{6.48f, 4.32f};

    static NormalMovingShelf& Build(Engine::Node& root);

    // An item for a layer that the shelf already has goes to its last layer, and a full one refuses it.
    bool AddItemToLayer(GoodsItem& item, int layerIndex) override;
};

}  // namespace Game
