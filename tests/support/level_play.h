// The whole game, playing a level of the test's own making. The result screens stay away, and home is an empty scene.
#pragma once

#include <string_view>
#include <vector>

#include "game/level/game_director.h"
#include "game/level/records/level_info.h"
#include "support/whole_game.h"

namespace Testing {

class LevelPlay : public WholeGame {
protected:
    // One normal shelf for each list of layers, three to a row.
    static Game::LevelInfo Shelves(const std::vector<std::vector<std::vector<int>>>& shelves);
    // That many shelves of three full layers, in which the kinds take turns.
    static Game::LevelInfo FullShelves(int shelfCount, int kindCount);

    // Every level becomes this one.
    static void UseLevel(const Game::LevelInfo& level);
    static void UseRemoteValues(std::string_view json);
    // Until the curtain has opened.
    void Enter(int levelNumber = 2, const std::function<void()>& prepare = {});
    // Also until the board takes taps.
    void Start(const Game::LevelInfo& level, int levelNumber = 2, const std::function<void()>& prepare = {});

    static Game::GameEventDispatcher& Hub() { return *Game::GameDirector::EventDispatcher(); }
    static void Request(Game::GameActionType action) { Hub().GameActionProceeded.Raise(action); }
    // Requests a level action that goes behind the curtain, and waits for it.
    void Reload(Game::GameActionType action = Game::GameActionType::LevelReplayed);

    // Until the board is still and takes taps.
    bool Settle();
    // The bot taps until the condition holds; false when it has not within `seconds`.
    bool LetBotPlay(const std::function<bool()>& condition, double seconds = 120);
    // Taps front items that no box wants, until the cache row is full.
    void FillCache();

    // True for each win that has been displayed, and false for each loss.
    std::vector<bool> results;
};

}  // namespace Testing
