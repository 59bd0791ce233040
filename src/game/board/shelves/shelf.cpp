/*
 * Raises the event of a cleared shelf, and returns a disposed one's move type, floor and lock flag
 * to their defaults.
 */
#include "game/board/shelves/shelf.h"

#include "game/level/game_director.h"

namespace Game {

void Shelf::InvokeOnShelfClearedEvent() {
    GameDirector::EventDispatcher()->ShelfCleared.Raise();
}

void Shelf::OnDispose() {
    _moveType = ShelfMoveType::None;
    _currentFloor = 0;
    _isLocked = false;
}

}  // namespace Game
