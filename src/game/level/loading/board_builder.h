// The steps and the working state of one level load.
#pragma once

#include <vector>

#include "game/board/entities_manager.h"
#include "game/level/loading/cell_placement.h"
#include "game/level/loading/item_id_limiter.h"

namespace Game {

class BoardBuilder {
public:
    // How many shelves a level may lock, for how many turns, and how many ways it may draw them.
    static constexpr int kMaxLocks = 4;
    static constexpr int kLockTurns = 4;
    static constexpr int kLockSeeds = 10;

    // The record must outlive the builder.
    BoardBuilder(const LevelInfo& level, Engine::Node& shelfParent, Engine::Node& itemParent,
                 Engine::CancelToken token);

    // Gives the shelves that hold something, in cell order. The others are back in their pools.
    Engine::Task<std::vector<Engine::Ref<Shelf>>> Build();

private:
    struct PlacedShelf {
        Engine::Ref<Shelf> shelf;
        const CellInfo* cell = nullptr;
        bool isFalling = false;
    };

    // A layer with room for a golden item.
    struct Spot {
        Engine::Ref<Shelf> shelf;
        int layer = 0;

        bool operator==(const Spot&) const = default;
    };

    Engine::Task<> CreateShelves();
    Engine::Task<Engine::Ref<Shelf>> CreateShelf(CellPlacement placement);
    Engine::Task<> CreateItems();
    Engine::Task<> FillLayer(Spot spot, std::vector<int> entries);
    bool IsOverCap() const { return _maxItemCount >= 1 && _itemCount > _maxItemCount; }

    void ArrangeShelves();
    void LockShelves();

    Engine::Task<> ScatterGoldenItems();
    Engine::Task<> EnsureGoldenItemIn(int layer);
    Engine::Task<> FillVacantSpot(int index);
    Engine::Task<> AddGoldenItem(Spot spot);

    const LevelInfo& _level;
    Engine::Ref<EntitiesManager> _entities;
    Engine::Ref<Engine::Node> _shelfParent;
    Engine::Ref<Engine::Node> _itemParent;
    Engine::CancelToken _token;

    ItemIdLimiter _ids;
    int _maxItemCount;
    int _itemCount = 0;
    int _goldenCount = 0;

    std::vector<PlacedShelf> _placed;
    std::vector<Engine::Ref<NormalShelf>> _normalShelves;
    FallingColumns _fallingColumns;
    // Front layers first.
    std::vector<Spot> _vacantSpots;
};

}  // namespace Game
