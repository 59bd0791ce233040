/*
 * Builds small levels, boots the whole game into them and drives the board by taps. UseLevel and
 * UseRemoteValues prepare what the game will load, so they come before Enter; Start does the
 * level, the entry and the wait for a playable board in one call. After that, Settle, LetBotPlay
 * and FillCache run the game until a condition holds. Wins and losses collect in `results`.
 */
#include "support/level_play.h"

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/director/auto_play_bot.h"

namespace Testing {

using namespace Game;

LevelInfo LevelPlay::Shelves(const std::vector<std::vector<std::vector<int>>>& shelves) {
    LevelInfo level;
    for (const auto& layers : shelves) {
        const int index = int(level.cells.size());
        // Three columns at x -9, -3 and 3, with rows going down from y 6 in steps of 4. Index 4 is
        // the middle of the second row: x = -9 + 6 = -3, y = 6 - 4 = 2.
        CellInfo cell{.posX = -9 + 6 * (index % 3), .posY = 6 - 4 * (index / 3)};
        for (const auto& items : layers) {
            cell.itemsLayer.push_back({items});
        }
        level.cells.push_back(cell);
    }
    return level;
}

// Kinds are dealt across all shelves, one layer at a time. Two shelves and four kinds give {1, 2,
// 3} and {4, 1, 2}, then {3, 4, 1} for the next layer of the first shelf. There are nine items to
// a shelf, so the kinds come out equal in number only if kindCount divides nine times shelfCount.
// It must not be zero.
LevelInfo LevelPlay::FullShelves(int shelfCount, int kindCount) {
    std::vector<std::vector<std::vector<int>>> shelves{size_t(shelfCount)};
    int turn = 0;
    const auto next = [&] { return turn++ % kindCount + 1; };
    for (int layer = 0; layer < 3; ++layer) {
        for (auto& layers : shelves) {
            layers.push_back({next(), next(), next()});
        }
    }
    return Shelves(shelves);
}

void LevelPlay::UseLevel(const LevelInfo& level) {
    // The order list names the same level at each of its places, so the level number does not
    // matter.
    const std::vector<std::string> names(Constant::CURRENT_LOOP_LEVEL, "test");
    const auto order = Engine::Json::Object({{"items", Engine::ToJson(names)}});
    Engine::Assets::OverrideText("config/levels/LevelOrderDefinition_Optimize_1_5", order.Dump());
    Engine::Assets::OverrideText("levels/test", Engine::ToJsonText(level));
}

void LevelPlay::UseRemoteValues(std::string_view json) {
    Engine::Files::Write("remote.json", json);
}

void LevelPlay::Enter(int levelNumber, const std::function<void()>& prepare) {
    BootIntoLevel(levelNumber, [&] {
        Engine::Scenes::Register(Constant::SCENE_HOME_MENU, [] { DataManager::Transitioned().IsSceneReady = true; });
        // Tutorials and rating count as done, so that they do not interrupt play. The caller's
        // `prepare` runs last and can undo any of this.
        Player().hasDoneBoosterTutorials = Engine::EnumValues<IDs::Booster>();
        Player().hasDoneTutorials = Engine::EnumValues<LiveOpsType>();
        Player().rated = true;
        if (prepare) prepare();
    });
    // Hub goes through the director, so without one there is nothing to listen to.
    if (!GameDirector::Instance()) return;
    // Clearing first removes the listeners that are there already; done after Add, it would remove
    // the recorder too.
    Hub().GameResultDisplayed.Clear();
    Hub().GameResultDisplayed.Add([this](bool isWin) { results.push_back(isWin); });
}

void LevelPlay::Start(const LevelInfo& level, int levelNumber, const std::function<void()>& prepare) {
    UseLevel(level);
    Enter(levelNumber, prepare);
    // An exception ends the test here, before it taps on a board that does not respond.
    if (!Settle()) throw std::runtime_error("The board takes no taps.");
}

void LevelPlay::Reload(GameActionType action) {
    Request(action);
    PlayThroughCurtain();
}

bool LevelPlay::Settle() {
    return PlayUntil([] {
        return GameDirector::HasAllowLevelInteraction && !GameDirector::IsBoosterBeingUsed &&
               !GameDirector::IsAnimationInProgress();
    });
}

bool LevelPlay::LetBotPlay(const std::function<bool()>& condition, double seconds) {
    return PlayUntil(
        [&] {
            // Tested before the tap, so the bot makes no further move once the condition holds.
            // When the bot is not ready or finds no item, the frame passes without a tap.
            if (condition()) return true;
            if (GoodsItem* item = AutoPlayBot::IsReady() ? AutoPlayBot::ChooseItem() : nullptr)
                item->OnPointerClick({});
            return false;
        },
        seconds);
}

void LevelPlay::FillCache() {
    const bool isFull = PlayUntil([] {
        // One pass taps every front item whose kind no active box holds, and only then looks at
        // the row.
        for (const auto& item : GameDirector::EntitiesManager().FrontLayerItems()) {
            if (!GameDirector::GameDifficultyManager().IsActiveBoxesContainColor(item->ID())) item->OnPointerClick({});
        }
        return GameDirector::CacheHoles().IsFullHoleOccupied();
    });
    // Reached when time runs out, for instance because boxes want all the front items.
    if (!isFull) throw std::runtime_error("The cache row has not filled.");
}

}  // namespace Testing
