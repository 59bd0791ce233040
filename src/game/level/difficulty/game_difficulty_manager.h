// Keeps the books that a level's difficulty rests on, chooses the kind and size of every new box from them, and carries
// out the aids that change the goods on the shelves. A "screw" is a goods item, and a "colour" is an item id.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/task/task.h"
#include "game/level/base_manager.h"
#include "game/level/difficulty/level_difficult_config.h"

namespace Game {

class Box;
class BoxesContainer;
class CacheHoles;

namespace BoxChoice {
struct Candidate;
}

class GameDifficultyManager final : public BaseManager {
public:
    using Items = std::vector<Engine::Ref<GoodsItem>>;

    // Items above this world y are not on the board yet.
    static constexpr float kPlayableHeight = 18;
    static constexpr float kRescueChancePerCachedItem = 0.05f;
    // From this floor of a falling column up, each floor costs two points, counted from the top one that shows.
    static constexpr int kFirstCostlyFloor = 7;
    static constexpr int kFloorsInSight = 5;
    // What a shelf adds to the cost of the goods on it: its locked turns, and its floor when it is high in a falling
    // column.
    static constexpr int PointsOfShelf(bool isFalling, int floor, int lockedTurns) {
        const bool isHigh = isFalling && floor >= kFirstCostlyFloor;
        return lockedTurns + (isHigh ? 2 * (floor - kFloorsInSight) : 0);
    }

    // The shuffle and the hammer whirl the goods around that node.
    explicit GameDifficultyManager(Engine::Node& vortexCenter) : _shuffleEffectVortexCenter(vortexCenter) {}

    void Initialize(Engine::CancelToken token) override;
    // Starts the books of the level that has just been built.
    Engine::Task<> SetLevelDataAsync();
    void SetFallingLevel(bool isFallingLevel) { _isFallingLevel = isFallingLevel; }

    // An item is in play from when its layer is generated until it is completed.
    void GetAndSetItemColor(GoodsItem& item);
    void HandleItemMoveOnBox(GoodsItem& item);
    void HandleItemCompleted(GoodsItem& item) override;

    // The items that are not in play yet.
    int ScrewRemaining() const { return _screwRemaining; }
    void SetScrewRemaining(int count) { _screwRemaining = count; }
    int ScrewSpawned() const { return _screwSpawned; }
    int ScrewMoved() const { return _screwMoved; }
    int TotalScrew() const { return _totalScrew; }
    // In percent.
    float LevelProgress() const;
    bool IsAllScrewMoved() const { return _activeGoodsItems.empty(); }
    // How many more box holes the level needs.
    int GetHoleNeed() const;
    int HoleNeed() const { return GetHoleNeed(); }

    // The preview box and every slot's box, completed or not.
    std::vector<Engine::Ref<Box>> ActiveBoxes() const;
    bool IsActiveBoxesContainColor(int itemId) const;
    // Of the boxes that are not completed: the distinct kinds, and each box's kind with its free holes.
    std::vector<int> ActiveBoxColors() const;
    std::vector<std::pair<int, int>> ActiveBoxColorsAndAmount() const;

    // How many items of each kind are in play at playable height.
    Engine::OrderedMap<int, int> ItemColorDicts() const;
    // The moves and turns between the player and the easiest items of a kind.
    int GetColorPoint(int itemId, int maxNumOfItems) const;
    // The most blockers that any item of the kind has.
    int GetColorMaxPoint(int itemId) const;
    Items GetActiveItemsInShelfWithColor(int itemId) const;

    float StressLevel() const;
    std::string StatsString() const;
    void TrackLevelProgressChange(int newProgress, int minBoxValue, int maxBoxValue);

    // The kind of the next box, or -1. While no box stands, it is -1 only when no item is at playable height.
    int GetRandomBoxColor();
    // The size of a new box of that kind, from 0 to 3.
    int GetHoleNeedForBox(int itemId) const;

    // The aids. `amount` is the number of uses that are applied at once.
    Engine::Task<> HandleHammerPowerUpTriggered(int amount);
    Engine::Task<> HandleMagicWandPowerUpTriggered(int amount);
    Engine::Task<> HandleShuffleBoosterTriggered();
    static void SwapItemIDs(const Items& first, const Items& second);
    Engine::Task<> RunVortexVisualAsync(Items visibleItems);

private:
    Items ItemsInPlay(int itemId) const;
    int WholePercent() const;
    bool DrawRescueBox();
    void DrawPointTarget(bool isCapped);
    std::vector<BoxChoice::Candidate> BoxCandidates() const;
    Items MostBuriedItems(int count) const;

    Engine::Ref<Engine::Node> _shuffleEffectVortexCenter;
    Engine::Ref<BoxesContainer> _boxesContainer;
    Engine::Ref<CacheHoles> _cacheHoles;

    int _screwRemaining = 0;
    int _screwSpawned = 0;
    int _screwMoved = 0;
    int _totalScrew = 0;
    Items _activeGoodsItems;
    bool _isFallingLevel = false;

    int _currentDataLevel = 0;
    std::string _currentDifficultyType;
    std::shared_ptr<const LevelDifficultConfig> _levelDifficultConfig;
    DifficultConfig _currentProgressConfigInfo;
    // These two carry over from one level to the next.
    int _targetPoint = 0;
    int _lastBoxPoint = 0;
};

}  // namespace Game
