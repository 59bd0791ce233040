/*
 * Holds the goods of one layer in a fixed number of places, null where free. An added item gets a
 * random free place and is listened to, so that its place empties when it reports leaving. Its
 * goods are brought into play once, until the layer is disposed.
 */
#include "game/board/shelves/shelf_layer.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"

namespace Game {

ShelfLayer::ShelfLayer(size_t placeCount, GoodsItem& firstItem) : _content(placeCount) {
    AddItemToLayer(firstItem);
}

bool ShelfLayer::IsEmpty() const {
    return std::ranges::none_of(_content, [](const auto& item) { return bool(item); });
}

// Gaps are closed up, so an index here is no place: of {A, none, B} it gives {A, B}, where B has
// index 1 but PlaceOf says 2.
ItemList ShelfLayer::Items() const {
    ItemList items = _content;
    std::erase(items, nullptr);
    return items;
}

std::optional<size_t> ShelfLayer::PlaceOf(const GoodsItem& item) const {
    const auto place = std::ranges::find(_content, &item, &Engine::Ref<GoodsItem>::Get);
    if (place == _content.end()) return std::nullopt;
    return size_t(place - _content.begin());
}

std::optional<size_t> ShelfLayer::TryGetLayerVacantSpot() const {
    std::vector<size_t> vacant;
    for (size_t i = 0; i < _content.size(); ++i) {
        if (!_content[i]) vacant.push_back(i);
    }
    if (vacant.empty()) return std::nullopt;
    return vacant[Engine::Random::Index(vacant.size())];
}

// A full layer returns false and leaves the item untouched, with no subscription made.
bool ShelfLayer::AddItemToLayer(GoodsItem& item) {
    const auto place = TryGetLayerVacantSpot();
    if (!place) return false;
    _content[*place] = item;
    item.OnItemLeaveShelf.Add(this, &ShelfLayer::OnItemLeaveLayer);
    return true;
}

void ShelfLayer::OnItemLeaveLayer(GoodsItem& item) {
    item.OnItemLeaveShelf.Remove(this, &ShelfLayer::OnItemLeaveLayer);
    if (const auto place = PlaceOf(item)) _content[*place] = nullptr;
}

void ShelfLayer::GenerateItemColorsAndBlockList(const ItemList& blockingList) {
    // The flag is set on the first call, so later ones change nothing, not even the blocking list.
    if (std::exchange(_hasGeneratedColor, true)) return;
    for (const auto& item : Items()) {
        if (item->HasGeneratedColor()) continue;
        item->InitItem();
        item->SetBlockingItems(blockingList);
    }
}

void ShelfLayer::Dispose() {
    _hasGeneratedColor = false;
    // Items() is a copy, so the loop holds even if an item empties its place while it is disposed.
    for (const auto& item : Items())
        item->Dispose();
    std::ranges::fill(_content, nullptr);
}

}  // namespace Game
