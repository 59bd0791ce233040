// Makes everything drawn on and below its node sort as one thing, at the group's layer and order. The members' own
// layers and orders then only sort them among themselves. Groups nest; a disabled group has no effect.
#pragma once

#include <functional>
#include <utility>

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace Engine {

class DrawList;

// On a group's node, shows all that the group draws as one picture, as a picture cache does. A group that has one
// holds together only while all that it draws sorts on the group's own layer: one that lifts a member onto another,
// as goods that fly off, leaves the members to sort among the scene's drawables as if there were no group.
class GroupPicture {
public:
    // `draw` adds all that the group draws to the list that it is given. Adds that to `list` as a picture; false when
    // it must be drawn as it is instead.
    virtual bool Show(DrawList& list, const std::function<void(DrawList&)>& draw) = 0;

protected:
    ~GroupPicture() = default;
};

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
