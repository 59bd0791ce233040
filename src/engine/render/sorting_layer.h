// Where something comes in the order of painting: by layer, then by order within the layer.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/scene/draw_order.h"

namespace Engine {

// Back to front.
enum class SortingLayer : int32_t { Background, Default, Shelves, FlyingItems, UI, Tutorial, Overlay };

std::string_view SortingLayerName(SortingLayer layer);
// An unknown name is logged and gives the default layer.
SortingLayer SortingLayerNamed(std::string_view name);

struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

// The place in the order that drawables and sorting groups both have.
class Sortable {
public:
    SortKey Sorting() const { return _sorting; }
    void SetSorting(SortKey key) {
        if (std::exchange(_sorting, key) != key) DrawOrder::Touch();
    }

    Engine::SortingLayer SortingLayer() const { return _sorting.layer; }
    void SetSortingLayer(Engine::SortingLayer layer) { SetSorting({layer, _sorting.order}); }
    std::string_view SortingLayerName() const { return Engine::SortingLayerName(_sorting.layer); }
    void SetSortingLayerName(std::string_view name) { SetSortingLayer(SortingLayerNamed(name)); }

    int SortingOrder() const { return _sorting.order; }
    void SetSortingOrder(int order) { SetSorting({_sorting.layer, order}); }

private:
    SortKey _sorting;
};

}  // namespace Engine
