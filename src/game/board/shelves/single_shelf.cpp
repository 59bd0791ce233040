/*
 * Builds a shelf with one front place and keeps its amount bar in step with the layers left.
 * InitFrontLayer gives the bar its full count, and OnLayersChanged later passes on the lower or
 * higher count without changing that maximum.
 */
#include "game/board/shelves/single_shelf.h"

#include "game/board/board_art.h"
#include "game/board/shelves/single_shelf_amount_bar.h"

namespace Game {

SingleShelf& SingleShelf::Build(Engine::Node& root) {
    auto& shelf = root.Add<SingleShelf>();
    Engine::Node& body = shelf.BuildBody();
    BoardArt::AddSprite(body, "Frame", "board/shelf_single", BoardArt::kShelfFrame);
    shelf.BuildFrontPlace(body, 0);
    shelf._amountDisplay = SingleShelfAmountBar::Build(body.AddChild("Amount"));
    return shelf;
}

void SingleShelf::InitFrontLayer() {
    // An empty shelf skips the base class's set-up as well as the bar's.
    if (IsEmpty()) return;
    LayeredShelf::InitFrontLayer();
    _amountDisplay->InitBarCount(LayersLeft());
}

void SingleShelf::BringForward(GoodsItem& item) {
    item.AppearFromNowhere(0.5f);
}

void SingleShelf::OnLayersChanged() {
    _amountDisplay->UpdateCurrentAmount(LayersLeft());
}

}  // namespace Game
