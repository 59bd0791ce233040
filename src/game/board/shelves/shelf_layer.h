// One row of places on a shelf: three on a normal shelf, one on a single shelf.
#pragma once

#include <optional>

#include "game/board/items/goods_item.h"

namespace Game {

class ShelfLayer final : public Engine::Object {
public:
    ShelfLayer(size_t placeCount, GoodsItem& firstItem);

    // Its items have been brought into play.
    bool HasGeneratedColor() const { return _hasGeneratedColor; }
    bool IsEmpty() const;
    ItemList Items() const;
    std::optional<size_t> PlaceOf(const GoodsItem& item) const;

    // A free place, drawn at random.
    std::optional<size_t> TryGetLayerVacantSpot() const;
    bool AddItemToLayer(GoodsItem& item);
    void GenerateItemColorsAndBlockList(const ItemList& blockingList);
    // Disposes the items that it still holds, hidden ones too.
    void Dispose();

private:
    void OnItemLeaveLayer(GoodsItem& item);

    ItemList _content;
    bool _hasGeneratedColor = false;
};

}  // namespace Game
