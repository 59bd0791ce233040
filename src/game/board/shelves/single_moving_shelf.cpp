/*
 * Builds a conveyor shelf on the given node: the body comes first, since the three appearances and
 * both places are built on it, and the extent is set last.
 */
#include "game/board/shelves/single_moving_shelf.h"

#include <array>

namespace Game {

SingleMovingShelf& SingleMovingShelf::Build(Engine::Node& root) {
    auto& shelf = root.Add<SingleMovingShelf>();
    Engine::Node& body = shelf.BuildBody();
    shelf.BuildAppearances(
        body, std::array{"board/conveyor_single_left", "board/conveyor_single_middle", "board/conveyor_single_right"});
    shelf.BuildBackPlace(body, 0.15f);
    shelf.BuildFrontPlace(body, 0);
    shelf.BuildExtent(kExtent);
    return shelf;
}

}  // namespace Game
