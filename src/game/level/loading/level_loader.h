// Builds the board of a level from its record: shelves, goods, locks, falling columns and golden items.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/task/task.h"
#include "game/level/base_manager.h"
#include "game/level/loading/cell_placement.h"

namespace Game {

class Shelf;

class LevelLoader final : public BaseManager {
public:
    // The layers of every shelf that are in play from the start.
    static constexpr int kLayersInPlay = 3;

    // The level is built below `root`.
    static LevelLoader& Build(Engine::Node& root);
    static bool IsValidYPos(float yPos) { return CellPlacement::IsValidYPos(yPos); }

    // Leaves every item switched off. Throws when the record makes no shelf with goods or golden items on it.
    Engine::Task<> LoadLevel(LevelInfo data);
    // Brings the first three layers of every shelf into play, and shows them.
    void GenerateColorOnItems();

    void HandleLevelDisposed() override { _shelves.clear(); }

    Engine::Node& LevelParent() const { return *_levelParent; }
    void SetLevelParent(Engine::Node& node) { _levelParent = node; }

private:
    void PrepareLevelRoot();

    Engine::Ref<Engine::Node> levelContainer;
    Engine::Ref<Engine::Node> shelfContainer;
    Engine::Ref<Engine::Node> _levelParent;
    std::vector<Engine::Ref<Shelf>> _shelves;
};

}  // namespace Game
