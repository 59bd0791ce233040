// A shelf that shows one item at a time, and on a bar how many it has left.
#pragma once

#include "game/board/shelves/layered_shelf.h"

namespace Game {

class SingleShelfAmountBar;

class SingleShelf final : public LayeredShelf {
public:
    static SingleShelf& Build(Engine::Node& root);

    void InitFrontLayer() override;

private:
    void BringForward(GoodsItem& item) override;
    void OnLayersChanged() override;

    Engine::Ref<SingleShelfAmountBar> _amountDisplay;
};

}  // namespace Game
