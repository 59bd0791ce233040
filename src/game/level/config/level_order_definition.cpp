/*
 * Checks an index against the play order and hands out a pointer into the list, valid while the
 * list stands unchanged.
 */
#include "game/level/config/level_order_definition.h"

#include "engine/core/log.h"

namespace Game {

const SOLevel* LevelOrderDefinition::GetLevel(int index) const {
    if (index >= 0 && index < std::ssize(items)) return &items[size_t(index)];
    Engine::Log::Error("Index {0} is out of range for LevelOrderDefinition.", index);
    return nullptr;
}

}  // namespace Game
