/*
 * Plays whole levels through the running game and checks what is left afterwards: results, stars,
 * counters, analytics and live nodes. A test sets remote values first, then starts a level built
 * in code, and drives it through the hub's events, through requests, or with the bot. Game time
 * passes only while a helper plays, so the order of raising, playing and settling is part of each
 * case. Results collect in one list over the whole test, which is why the helpers look for new
 * entries in it.
 */
#include <map>

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer/raycast.h"
#include "game/audio/audio_controller.h"
#include "game/board/boxes/box.h"
#include "game/board/boxes/boxes_container.h"
#include "game/board/cache/cache_holes.h"
#include "game/board/entities_manager.h"
#include "game/board/items/golden_item.h"
#include "game/board/shelves/shelf.h"
#include "game/common/pool/pool_manager.h"
#include "game/level/difficulty/game_difficulty_manager.h"
#include "game/level/director/auto_play_bot.h"
#include "support/find_named.h"
#include "support/level_play.h"
#include "support/log_capture.h"

namespace Game {
namespace {

using namespace Testing;
using enum GameActionType;
using testing::ElementsAre;

class LevelSession : public LevelPlay {
protected:
    // Failures that are logged without stopping the game still fail the test that caused them.
    void TearDown() override { EXPECT_EQ(Engine::Log::FailureCount(), 0); }

    // Six goods in two full rows, so a level ends after two boxes and each good is a sixth of the
    // progress.
    static LevelInfo Tiny() { return Shelves({{{1, 1, 1}}, {{2, 2, 2}}}); }
    static LevelInfo Crowded() { return FullShelves(12, 12); }

    static EntitiesManager& Entities() { return GameDirector::EntitiesManager(); }
    static GameDifficultyManager& Difficulty() { return GameDirector::GameDifficultyManager(); }
    static TransitionedData& Run() { return DataManager::Transitioned(); }

    static std::map<int, int> KindCounts() {
        std::map<int, int> counts;
        for (const auto& item : Entities().GoodsItems()) {
            ++counts[item->ID()];
        }
        return counts;
    }

    // The number of results is taken when the call begins, so that an earlier loss does not count
    // as the new result. It returns false if the bot stops without one.
    bool PlayToResult() {
        return LetBotPlay([this, known = results.size()] { return results.size() > known; });
    }

    // An assertion in a helper leaves only the helper. Callers therefore wrap this one, Revive and
    // PlayToWin in ASSERT_NO_FATAL_FAILURE.
    void Lose() {
        FillCache();
        ASSERT_TRUE(PlayUntil([] { return GameDirector::IsGameEnded; }));
    }

    void Revive() {
        Request(LevelContinued);
        ASSERT_TRUE(PlayUntil([] { return !GameDirector::IsGameEnded; }));
    }

    // The bot plays on, reviving as often as it must.
    void PlayToWin() {
        // The last result may be read only after PlayToResult has returned true, as the list can
        // be empty before. Without a new result the loop ends as well, and the check below then
        // reports the state of the level.
        while (PlayToResult() && !results.back()) {
            ASSERT_NO_FATAL_FAILURE(Revive());
        }
        ASSERT_TRUE(GameDirector::IsGameEnded) << Difficulty().StatsString();
    }
};

TEST_F(LevelSession, AWinIsBookedOnceEvenWhenTwoShelvesClearTogether) {
    Start(Tiny());
    for (const auto& item : Entities().FrontLayerItems()) {
        item->OnPointerClick({});
    }
    // Tapping the six goods already wins the level. The event raised by hand is the second report
    // of a cleared shelf, which must not book another win.
    Hub().ShelfCleared.Raise();
    Play(10);

    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Local().RealCurrentLevel(), 3);
    // The two boxes come as combos 1 and 2, worth 1 and 2 stars.
    EXPECT_EQ(Player().currentStars, 1 + 2);
    EXPECT_EQ(Difficulty().LevelProgress(), 100);
    EXPECT_THAT(Sent("level_track", "result"), testing::Contains("_win").Times(1));
    // The progress is cut to whole percents: one good of six is 16, two are 33 and three are 50.
    EXPECT_THAT(Sent("level_track", "progress"), testing::IsSupersetOf({"16", "33", "50", "100"}));
}

TEST_F(LevelSession, ALevelLeftDuringTheWaitForItsWinIsNotWon) {
    Start(Tiny());
    // The game counts as ended some time before the result is booked, and the reload falls into
    // that gap.
    ASSERT_TRUE(LetBotPlay([] { return GameDirector::IsGameEnded; }));
    Reload();
    ASSERT_TRUE(Settle());
    Play(5);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(Local().RealCurrentLevel(), 2);
    EXPECT_EQ(GameDirector::CurrentComboNumber(), 0);
    EXPECT_EQ(Run().StarsEarnedInCurrentLevel, 0);
}

TEST_F(LevelSession, AReloadedLevelStillWaitsForItsRowsToSettle) {
    Start(Crowded());
    Reload();
    ASSERT_TRUE(Settle());
    Hub().BoosterTriggered.Raise(IDs::Booster::b_Tray);
    int rowFrames = 0;
    int unheeded = 0;
    // The condition is false throughout, so that the bot plays for the full time and every frame
    // is examined.
    LetBotPlay(
        [&] {
            const bool isRowMoving =
                GameDirector::BoxesContainer().IsAnimating() || GameDirector::CacheHoles().IsAnimating();
            rowFrames += isRowMoving;
            // Counts the frames in which a row moves while the director reports that nothing does.
            unheeded += isRowMoving && !GameDirector::IsAnimationInProgress();
            return false;
        },
        20);
    // Without any moving row, the next check would pass without having tested anything.
    EXPECT_GT(rowFrames, 0);
    EXPECT_EQ(unheeded, 0);
}

TEST_F(LevelSession, TheComboLastsOnlyWhileBoxesKeepComing) {
    Start(Tiny());
    Hub().BoxCompleted.Raise();
    // The first combo lasts 10 seconds, so a box after 9.5 still continues it. The second lasts
    // less: it stands after 8.5 seconds and is gone by 9.5. The stars already earned, 1 + 2, stay.
    Play(9.5);
    Hub().BoxCompleted.Raise();
    Play(8.5);
    EXPECT_EQ(GameDirector::CurrentComboNumber(), 2);
    Play(1);
    EXPECT_EQ(GameDirector::CurrentComboNumber(), 0);
    EXPECT_EQ(Run().StarsEarnedInCurrentLevel, 3);
}

TEST_F(LevelSession, LossesOfferBoxesUntilTheRowIsFullAndThenTheCart) {
    UseRemoteValues(R"({"ab_enable_preview_box": false})");
    Start(Crowded());
    using enum ContinueType;
    // Each round loses again in the same level, so the offers depend on the revives before them.
    // Two boxes can be added, and the third loss gets the cart.
    for (const ContinueType offer : {AddBox, AddBox, ClearTrays}) {
        ASSERT_NO_FATAL_FAILURE(Lose());
        EXPECT_EQ(GameDirector::CurrentLevelContinueType, offer);
        ASSERT_NO_FATAL_FAILURE(Revive());
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(GameDirector::CacheHoles().IsFullHoleOccupied());
    }
    EXPECT_THAT(results, ElementsAre(false, false, false));
    EXPECT_EQ(Local().ReviveCount(), 3);
    // The cart that comes with a revive is not counted as a booster that the player used.
    EXPECT_EQ(Run().AmountBoosterUsedInLevel, 0);
    EXPECT_THAT(Sent("level_track", "revive_type"), testing::IsSupersetOf({"AddBox", "ClearTrays"}));
}

TEST_F(LevelSession, APurchasedFirstReviveEmptiesTheRowAndIsNotCounted) {
    Start(Crowded());
    ASSERT_NO_FATAL_FAILURE(Lose());
    EXPECT_EQ(GameDirector::CurrentLevelContinueType, ContinueType::AddBoxAndClear3);
    // The purchase has to be announced before the continue is requested, as the revive that
    // follows is the one that goes uncounted.
    GameDirector::TriggerIAPContinue();
    ASSERT_NO_FATAL_FAILURE(Revive());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(GameDirector::CacheHoles().LinkedHolesCount(), 0);
    EXPECT_EQ(Local().ReviveCount(), 0);
}

TEST_F(LevelSession, ALevelThatCannotBeBuiltIsLoggedAndTheGameGoesHome) {
    const LogCapture log;
    UseLevel({});
    Enter();
    EXPECT_EQ(SceneName(), "Home");
    EXPECT_EQ(log.Count("Level 'test' cannot be started"), 1);
    // With the level gone there is no dispatcher either. Adding coins must still work then, and
    // TearDown sees to it that no failure was logged.
    EXPECT_FALSE(GameDirector::EventDispatcher());
    Local().AddCurrentCoins(5, "_home", "_test");
}

TEST_F(LevelSession, SoDoesAnUnreadableOneInTheMiddleOfASession) {
    Start(Tiny());
    // The text breaks off in the middle of the list and cannot be parsed. It is replaced while a
    // level runs, so the fault shows only when the next one is loaded.
    Engine::Assets::OverrideText("levels/test", "{\"cells\": [");
    Reload(LevelNext);
    EXPECT_EQ(SceneName(), "Home");
}

TEST_F(LevelSession, TheLoaderCapsItemsAndLocksAndDropsEmptyShelves) {
    UseRemoteValues(R"({"json_diff_curve_Exp_ABT": {"levelItemCaps": [{"level": 2, "maxItemCount": 60}]}})");
    LevelInfo level = Crowded();
    level.numberCellLock = 7;
    level.maxUniqueColors = 5;
    // The only item has ID 0, which is an empty place, so the shelf has nothing to offer. It is
    // disposed but keeps its position at the end of the list.
    level.cells.push_back({.posY = -10, .cellType = int(CellType::CellOneSlot), .itemsLayer = {{{0}}}});
    Start(level);

    EXPECT_EQ(Difficulty().TotalScrew(), 61);
    // The limit of five colours folds the twelve kinds, and of the seven locks asked for only four
    // are set.
    EXPECT_EQ(KindCounts().size(), 5u);
    EXPECT_EQ(std::ranges::count_if(Entities().Shelves(), &Shelf::IsLocked), 4);
    EXPECT_TRUE(Entities().Shelves().back()->IsDisposed());
}

TEST_F(LevelSession, GoldenItemsFillFreePlacesAndAreCreditedWithTheWin) {
    Start(Shelves({{{1, 1, 0}, {1, 0, 0}}, {{2, 2, 2}, {0, 0, 0}, {-1, 3, 0}}}), 12);
    // Counted before play, because golden items leave the board as they are collected.
    const auto count = std::ssize(Entities().GoldenItems());
    EXPECT_GE(count, 3);
    // The front rows have one free place, the third on the first shelf, so exactly one golden item
    // stands there. Golden items share the ID kNoId.
    EXPECT_EQ(std::ranges::count(Entities().FrontLayerItems(), GoodsItem::kNoId, &GoodsItem::ID), 1);
    ASSERT_NO_FATAL_FAILURE(PlayToWin());
    EXPECT_EQ(Run().GoldenItemsEarnedInCurrentLevel, count);
}

TEST_F(LevelSession, AKindsPointCountsItsBlockersAndItsLock) {
    LevelInfo level = Shelves({{{2, 3, 0}, {1, 1, 1}}});
    level.numberCellLock = 1;
    Start(level);
    // The three goods of kind 1 lie behind two others on the only shelf, which is also the one
    // that is locked. Both add to the sum, and a kind that is not on the board has 0.
    EXPECT_EQ(Difficulty().GetColorPoint(1, 3), 4 + 2);
    EXPECT_EQ(Difficulty().GetColorMaxPoint(1), 2);
    EXPECT_EQ(Difficulty().GetColorPoint(9, 3), 0);
}

TEST_F(LevelSession, TheBotDigsElsewhereWhenAllThatFitsIsLocked) {
    LevelInfo level = Shelves({{{1, 1, 1}}});
    level.numberCellLock = 1;
    // Kind 1 is found on the first shelf alone. The one-slot shelf uncovers its five goods one at
    // a time, so the bot has to work down through it.
    level.cells.push_back(
        {.posY = -2, .cellType = int(CellType::CellOneSlot), .itemsLayer = {{{2}}, {{2}}, {{2}}, {{3}}, {{3}}}});
    Start(level);
    ASSERT_NO_FATAL_FAILURE(PlayToWin());
}

TEST_F(LevelSession, TheBotTapsOnlyGoodsInSight) {
    // A conveyor wider than the view, and a falling column whose upper floors wait above it and behind the rows.
    LevelInfo level;
    int turn = 0;
    // Braced lists are evaluated from left to right, so the layers alternate between kinds 1, 2, 3
    // and 4, 5, 6.
    const auto layer = [&] { return ItemsInLayerCell{{turn++ % 6 + 1, turn++ % 6 + 1, turn++ % 6 + 1}}; };
    for (int x = 3; x <= 21; x += 6) {
        level.cells.push_back({.posX = x,
                               .posY = 6,
                               .cellType = int(CellType::CellMove),
                               .moveType = int(ShelfMoveType::LeftToRight),
                               .speed = 1,
                               .itemsLayer = {layer(), layer()}});
    }
    for (int y = -10; y <= 18; y += 4) {
        level.cells.push_back(
            {.posX = -9, .posY = y, .moveType = int(ShelfMoveType::Falling), .itemsLayer = {layer()}});
    }
    Start(level);

    int taps = 0;
    // The test taps in place of the bot, to compare each choice with what can be tapped in the
    // same frame. A frame without a choice just passes, and the end of the game stops the loop,
    // won or lost.
    const bool isDecided = PlayUntil([&] {
        if (GameDirector::IsGameEnded) return true;
        GoodsItem* item = AutoPlayBot::IsReady() ? AutoPlayBot::ChooseItem() : nullptr;
        if (item == nullptr) return false;
        // Taken before the click, which would already change what is in sight.
        const auto inSight = Engine::Raycast::Tappables();
        EXPECT_TRUE(std::ranges::any_of(inSight, [&](const auto& each) { return each.node.Get() == &item->GetNode(); }))
            << "tap " << taps << " at " << item->Position().x << ", " << item->Position().y;
        item->OnPointerClick({});
        ++taps;
        return false;
    });
    ASSERT_TRUE(isDecided);
    // A bot that hardly chose anything would pass the check on each tap, so a fair number of taps
    // is required.
    EXPECT_GT(taps, 20);
}

TEST_F(LevelSession, AnEmptyRowGetsABoxEvenWhenTheCappedChoiceFindsNone) {
    UseRemoteValues(R"({"use_kribble_box_logic": 1})");
    LevelInfo level = Tiny();
    // Asks for as many locks as there are shelves, so that the capped choice runs out of goods to
    // build a box for.
    level.numberCellLock = 2;
    Start(level);
    EXPECT_EQ(Difficulty().ActiveBoxes().size(), 1u);
}

TEST_F(LevelSession, CheckingThePicturesLeavesThoseOfTheRunningLevel) {
    Start(Shelves({{{59, 59, 59}}}));
    // Taken before the check, as the pictures that it must leave in place.
    const auto pictures = Entities().CurrentSpriteConfigDictionary();
    GameDirector::Instance()->CheckLevelIDs();
    EXPECT_EQ(Entities().CurrentSpriteConfigDictionary(), pictures);
}

TEST_F(LevelSession, AShuffleKeepsEveryKindAndUncoversWhatTheBoxesWant) {
    Start(Crowded());
    const auto counts = KindCounts();
    // Adds up the points of all goods that the active boxes want. Goods that lie deeper have more,
    // so a smaller sum after the shuffle means that they came forward.
    const auto depth = [] {
        int blockers = 0;
        for (const int kind : Difficulty().ActiveBoxColors()) {
            for (const auto& item : Difficulty().GetActiveItemsInShelfWithColor(kind)) {
                blockers += item->ScrewPoint();
            }
        }
        return blockers;
    };
    const int before = depth();

    Hub().BoosterTriggered.Raise(IDs::Booster::b_Shuffle);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(KindCounts(), counts);
    EXPECT_LT(depth(), before);
    EXPECT_EQ(Run().SpawnRescueBoxCount, 1);
    // Goods moved to the front must also be switched on, since those in hidden layers are not.
    for (const auto& item : Entities().FrontLayerItems()) {
        EXPECT_TRUE(item->GetNode().IsActiveInHierarchy());
    }
}

TEST_F(LevelSession, AStreakFiresTheHammerAndThenTheWandOnceEach) {
    UseLevel(Crowded());
    Enter(60, [] {
        Player().winStreak = 5;
        Player().SetPowerUp(IDs::PowerUp::p_Hammer, 5, "_test");
        Player().SetPowerUp(IDs::PowerUp::p_Wand, 5, "_test");
        Player().SetInfDuration(IDs::InfDuration::inf_Wand, 600, "_test");
        Run().SetPowerUpActive(IDs::PowerUp::p_Hammer, true);
    });
    // The first level's power-ups must not reach the second.
    Request(LevelReplayed);
    ASSERT_TRUE(PlayUntil([] { return !GameDirector::IsLevelRunning(); }));
    // Read after the first level has ended and before the second begins, so the difference below
    // is the second level's use alone. The listener is added here for the same reason.
    const int hammers = Local().GetPowerUps(IDs::PowerUp::p_Hammer);
    std::vector<std::pair<IDs::PowerUp, int>> fired;
    Hub().PowerUpTriggered.Add([&](IDs::PowerUp type, int amount) { fired.emplace_back(type, amount); });

    ASSERT_TRUE(PlayUntil([&] { return fired.size() == 2; }));
    // The hammer fires with an amount of 4, and each counts for a box of three goods, so 12 of the
    // 108 are gone.
    EXPECT_EQ(Entities().GoodsItems().size(), 108u - 12);
    EXPECT_EQ(Run().StarsEarnedInCurrentLevel, 12 + 1);
    const auto wanted = [] {
        return std::ranges::count_if(Entities().GoodsItems(), [](const auto& item) {
            return Difficulty().IsActiveBoxesContainColor(item->ID());
        });
    };
    const auto before = wanted();
    // The wand waits for this flag before it changes the goods. The wanted goods are therefore
    // counted before it is set.
    GameDirector::IsWandWagging = true;
    Play(6);

    // An amount of 3 turns three goods each, so nine more match the boxes.
    EXPECT_EQ(wanted(), before + 9);
    EXPECT_THAT(fired, ElementsAre(std::pair(IDs::PowerUp::p_Hammer, 4), std::pair(IDs::PowerUp::p_Wand, 3)));
    // The second level uses up one hammer. The wand has unlimited use for a while, so its stock of
    // 5 stays whole.
    EXPECT_EQ(Local().GetPowerUps(IDs::PowerUp::p_Hammer), hammers - 1);
    EXPECT_EQ(Local().GetPowerUps(IDs::PowerUp::p_Wand), 5);
}

TEST_F(LevelSession, TheWandTurnsGoodsAndLeavesGoldenItemsAlone) {
    UseRemoteValues(R"({"ab_enable_preview_box": false})");
    // Golden items fill the front rows, and the goods wait behind them.
    Start(Shelves({{{-1, -1, -1}, {1, 1, 1}}, {{-1, -1, -1}, {2, 2, 2}}, {{-1, -1, -1}, {3, 3, 3}}}), 12);
    ASSERT_EQ(Entities().GoldenItems().size(), 9u);
    const auto wanted = [] {
        return std::ranges::count_if(Entities().GoodsItems(), [](const auto& item) {
            return Difficulty().IsActiveBoxesContainColor(item->ID());
        });
    };
    // Two of the three kinds have a box, with three goods each. One use of the wand turns the
    // three goods of the remaining kind, which makes 9.
    ASSERT_EQ(wanted(), 6);

    auto wand = Difficulty().HandleMagicWandPowerUpTriggered(1);
    // As the wand's panel does, which this board has none of.
    GameDirector::IsWandWagging = true;
    const bool isDone = PlayUntil([&] { return wand.IsDone(); }, 3);
    // The flag is static and outlives this test, so it is cleared before an assertion can leave
    // the function.
    GameDirector::IsWandWagging = false;
    ASSERT_TRUE(isDone);
    EXPECT_EQ(wanted(), 9);
    for (const auto& golden : Entities().GoldenItems())
        EXPECT_EQ(golden->ID(), GoodsItem::kNoId);
}

TEST_F(LevelSession, ReplayingInTheMiddleOfAnyAidLeavesAWholeLevelAndNoMoreObjects) {
    Start(Crowded());
    const auto counts = KindCounts();
    // Each booster starts on a full cache and is cut off by the reload in the same frame. The
    // hammer gets half a second, so that it is under way. The level must come back with the same
    // goods each time.
    const auto interruptEach = [&] {
        for (const IDs::Booster booster : Engine::EnumValues<IDs::Booster>()) {
            FillCache();
            Hub().BoosterTriggered.Raise(booster);
            Reload();
            ASSERT_TRUE(Settle());
            EXPECT_EQ(KindCounts(), counts);
        }
        Hub().PowerUpTriggered.Raise(IDs::PowerUp::p_Hammer, 2);
        Play(0.5);
        Reload();
        ASSERT_TRUE(Settle());
    };
    // The cart keeps the places that it has made for its next use, as many as it has ever held at once.
    const auto cartPlaces = [] {
        return FindNamed(*FindNamed(GameDirector::CacheHoles().GetNode(), "Parking"), "Places")->Children().size();
    };
    // The first round lets everything that is made once and kept come into being. Only the second
    // is compared, and a node left by any interruption would raise its count.
    interruptEach();
    const size_t objects = Engine::Node::LiveCount() - cartPlaces();
    interruptEach();
    EXPECT_EQ(Engine::Node::LiveCount() - cartPlaces(), objects);
    EXPECT_TRUE(results.empty());
    ASSERT_NO_FATAL_FAILURE(PlayToWin());
}

// The remote switches that a run is played with. Both tests use the same one for preview, while
// capped sets a different switch in each.
struct Modes {
    bool preview;
    bool capped;
};

class BotPlay : public LevelSession, public testing::WithParamInterface<Modes> {};

TEST_P(BotPlay, FinishesALevelWithEveryKindOfShelf) {
    // Doubled braces stand for single ones in the format. The preview switch is written as true or
    // false, the other as 1 or 0.
    UseRemoteValues(fmt::format(R"({{"ab_enable_preview_box": {}, "use_new_ensure_match_3_logic": {:d}}})",
                                GetParam().preview, GetParam().capped));
    LevelInfo level = FullShelves(9, 11);
    level.numberCellLock = 1;
    // The first three shelves become conveyors and the next six a falling kind. Two more kinds
    // with a single slot follow below, each with four layers.
    for (size_t i = 0; i < 3; ++i) {
        level.cells[i].cellType = int(CellType::CellMove);
        level.cells[i].moveType = int(ShelfMoveType::LeftToRight);
        level.cells[i].speed = 1;
        level.cells[3 + i].moveType = level.cells[6 + i].moveType = int(ShelfMoveType::Falling);
    }
    for (const CellType type : {CellType::CellOneSlot, CellType::CellSingleMove}) {
        level.cells.push_back({.posY = -10, .cellType = int(type), .itemsLayer = {{{1}}, {{2}}, {{3}}, {{4}}}});
    }
    Start(level);
    ASSERT_NO_FATAL_FAILURE(PlayToWin());
    EXPECT_TRUE(Entities().GoodsItems().empty());
}

// Live nodes, less the copies parked in the pools and the sound players: both grow to what play has needed at once.
size_t NodesInUse() {
    // A lambda cannot call itself by name, so it is passed to itself as the first argument. The
    // count includes the node that it starts from.
    const auto subtree = [](const auto& self, const Engine::Node& node) -> size_t {
        size_t count = 1;
        for (const Engine::Node* child : node.Children()) {
            count += self(self, *child);
        }
        return count;
    };
    return Engine::Node::LiveCount() - subtree(subtree, PoolManager::Instance().GetNode()) -
           subtree(subtree, AudioController::Instance().GetNode());
}

TEST_P(BotPlay, PlaysLevelAfterLevelAndLeavesNothingBehind) {
    UseRemoteValues(fmt::format(R"({{"ab_enable_preview_box": {}, "use_kribble_box_logic": {:d}}})", GetParam().preview,
                                GetParam().capped));
    // Deep shelves, so that most layers are still hidden when the level is left; golden places among them.
    LevelInfo level = FullShelves(6, 8);
    level.numberCellLock = 1;
    // Each shelf gets two more layers behind its first. The middle one has a good, a golden place
    // (-1) and an empty place (0), and the last has three different kinds: for i = 0 they are 4, 6
    // and 7.
    for (size_t i = 0; i < level.cells.size(); ++i) {
        auto& layers = level.cells[i].itemsLayer;
        layers.push_back({{int(i) % 8 + 1, -1, 0}});
        layers.push_back({{int(i + 3) % 8 + 1, int(i + 5) % 8 + 1, int(i + 6) % 8 + 1}});
    }
    level.cells[0].cellType = int(CellType::CellMove);
    level.cells[0].moveType = int(ShelfMoveType::LeftToRight);
    level.cells[0].speed = 1;
    level.cells[1].moveType = level.cells[4].moveType = int(ShelfMoveType::Falling);
    level.cells.push_back({.posY = -10, .cellType = int(CellType::CellOneSlot), .itemsLayer = {{{1}}, {{2}}, {{3}}}});
    // A shelf without any layers must not leave a node behind either.
    level.cells.push_back({.posY = -10, .cellType = int(CellType::CellMove), .itemsLayer = {}});
    // Past the levels that introduce boosters and power-ups.
    Start(level, 30);
    ASSERT_FALSE(Entities().GoldenItems().empty());
    // The cart makes its places on its first trip.
    FillCache();
    ASSERT_TRUE(Settle());
    Hub().BoosterTriggered.Raise(IDs::Booster::b_ShoppingCart);
    ASSERT_TRUE(Settle());

    std::vector<size_t> inUse;
    for (int played = 0; played < 8; ++played) {
        // Every other level is left in the middle, with goods in the air and hidden layers still on the shelves.
        const bool isLeftEarly = played % 2 == 1;
        if (isLeftEarly) {
            LetBotPlay([] { return false; }, 3);
        } else {
            ASSERT_NO_FATAL_FAILURE(PlayToWin());
        }
        // A level that was left starts again, and a won one gives way to the next, so both ways
        // out of a level are covered.
        Request(isLeftEarly ? LevelReplayed : LevelNext);
        ASSERT_TRUE(PlayUntil([] { return !GameDirector::IsLevelRunning(); }));
        // The count is taken when the old level has stopped and before the curtain has played
        // through to the new one. At that point every round should be alike, however it ended.
        inUse.push_back(NodesInUse());
        PlayThroughCurtain();
        ASSERT_TRUE(Settle());
    }
    // Compared with the first round, so growth in any later one fails, even if it happens only
    // once.
    EXPECT_THAT(inUse, testing::Each(inUse.front()));
}

// The prefix is left empty, so the tests are named by the suite and the mode alone, such as
// NoPreviewCapped. Names may hold only letters and digits, hence the words in place of the values.
INSTANTIATE_TEST_SUITE_P(
    , BotPlay, testing::Values(Modes{false, false}, Modes{false, true}, Modes{true, false}, Modes{true, true}),
    [](const auto& info) {
        return std::string(info.param.preview ? "Preview" : "NoPreview") + (info.param.capped ? "Capped" : "Plain");
    });

}  // namespace
}  // namespace Game
