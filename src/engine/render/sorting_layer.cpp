/*
 * Turns sorting layers into names and names into layers through one table, so that the two ways
 * cannot disagree.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace Engine {
namespace {

// In the order of SortingLayer's values, as a layer's value is its index here: 2 is Shelves both
// ways.
constexpr std::array<std::string_view, 7> kNames{"Background", "Default",  "Shelves", "FlyingItems",
                                                 "UI",         "Tutorial", "Overlay"};

}  // namespace

std::string_view SortingLayerName(SortingLayer layer) {
    return kNames.at(size_t(layer));
}

SortingLayer SortingLayerNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found != kNames.end()) return SortingLayer(found - kNames.begin());
    Log::Warning("There is no sorting layer \"{}\"", name);
    return SortingLayer::Default;
}

}  // namespace Engine
