// Makes everything drawn on and below its node sort as one thing, at the group's layer and order. The members' own
// layers and orders then only sort them among themselves. Groups nest; a disabled group has no effect.
#pragma once

#include <utility>

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace Engine {

class SortingGroup : public Component, public Sortable {
public:
    // Sorts the group among the scene's own drawables, whatever groups it is inside.
    bool SortsAtRoot() const { return _sortsAtRoot; }
    void SetSortsAtRoot(bool atRoot) {
        if (std::exchange(_sortsAtRoot, atRoot) != atRoot) DrawOrder::Touch();
    }

private:
    bool _sortsAtRoot = false;
};

}  // namespace Engine
