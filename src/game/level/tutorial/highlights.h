// Lifts objects to the tutorial layer, and puts them back as they were.
#pragma once

#include <functional>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace Engine {
class Node;
}

namespace Game {

class Highlights {
public:
    // For a node of the board, and for one on a canvas. Lifting a node again only changes its order.
    void LiftFromBoard(Engine::Node& target, int sortingOrder);
    void LiftFromCanvas(Engine::Node& target, int sortingOrder);

    void Drop(Engine::Node& target);
    void DropAll();

private:
    template <class Sorter>
    void Lift(Engine::Node& target, int sortingOrder, bool (Sorter::*isLifted)() const, void (Sorter::*lift)(bool));

    Engine::OrderedMap<Engine::Ref<Engine::Node>, std::function<void()>> _undo;
};

}  // namespace Game
