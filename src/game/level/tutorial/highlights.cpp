/*
 * Raises nodes to the tutorial layer through their sorting component and stores, per node, a
 * function that reverts it. Board nodes use a SortingGroup and canvas nodes a Canvas; both share
 * one routine that takes the component's getter and setter as member pointers. Dropping a node
 * runs its stored function and forgets it.
 */
#include "game/level/tutorial/highlights.h"

#include "engine/render/sorting_group.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace Game {

using namespace Engine;

void Highlights::LiftFromBoard(Node& target, int sortingOrder) {
    Lift(target, sortingOrder, &SortingGroup::SortsAtRoot, &SortingGroup::SetSortsAtRoot);
}

void Highlights::LiftFromCanvas(Node& target, int sortingOrder) {
    Lift(target, sortingOrder, &Canvas::OverridesSorting, &Canvas::SetOverrideSorting);
}

template <class Sorter>
void Highlights::Lift(Node& target, int sortingOrder, bool (Sorter::*isLifted)() const, void (Sorter::*lift)(bool)) {
    // This must be asked before GetOrAdd, which would make the answer true. A component added here
    // is destroyed on undo, while the node's own gets its old values back.
    const bool isOwn = target.Get<Sorter>() != nullptr;
    Sorter& sorter = target.GetOrAdd<Sorter>();
    // A second lift leaves the first entry in place, so the undo still leads to the state before
    // any lifting.
    _undo.try_emplace(target, WhileAlive(&sorter, [&sorter, lift, isOwn, sorting = sorter.Sorting(),
                                                   wasLifted = (sorter.*isLifted)()] {
                          if (!isOwn) return sorter.Destroy();
                          sorter.SetSorting(sorting);
                          (sorter.*lift)(wasLifted);
                      }));
    sorter.SetSorting({SortingLayer::Tutorial, sortingOrder});
    (sorter.*lift)(true);
}

void Highlights::Drop(Node& target) {
    if (const auto* undo = _undo.Find(Ref(target))) (*undo)();
    _undo.erase(target);
}

void Highlights::DropAll() {
    for (const auto& [target, undo] : _undo) {
        undo();
    }
    _undo.clear();
}

}  // namespace Game
