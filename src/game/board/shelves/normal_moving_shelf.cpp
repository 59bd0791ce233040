/*
 * Puts a conveyor shelf together on a given node: body, one frame sprite, three places to a layer,
 * and last its extent.
 */
#include "game/board/shelves/normal_moving_shelf.h"

#include "game/board/board_art.h"

namespace Game {

NormalMovingShelf& NormalMovingShelf::Build(Engine::Node& root) {
    auto& shelf = root.Add<NormalMovingShelf>();
    Engine::Node& body = shelf.BuildBody();
    BoardArt::AddSprite(body, "Frame", "board/conveyor", BoardArt::kShelfFrame);
    shelf.BuildThreePlaces(body);
    shelf.BuildExtent(kExtent);
    return shelf;
}

}  // namespace Game
