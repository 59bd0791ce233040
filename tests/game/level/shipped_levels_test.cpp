// Every shipped level, order and difficulty curve against the rules that the loader and the difficulty code put on
// them: a level that breaks one of these builds a board that cannot be read, won or lost as it should.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/json_binding.h"
#include "engine/scene/screen.h"
#include "game/board/board_layout.h"
#include "game/board/shelves/normal_moving_shelf.h"
#include "game/board/shelves/single_moving_shelf.h"
#include "game/config/remote/balancing_config.h"
#include "game/config/remote/live_ops_operation_config.h"
#include "game/level/config/level_order_definition.h"
#include "game/level/difficulty/level_difficult_config.h"
#include "game/level/difficulty/scrambler.h"
#include "game/level/loading/cell_placement.h"

namespace Game {
namespace {

constexpr int kLevelCount = 170;
constexpr int kGoodsWithPictures = 60;
constexpr int kMostLocks = 4;
constexpr int kLockTurns = 4;
constexpr int kLockSlack = 6;
constexpr int kMostPlaces = 3;
constexpr int kFloorsInView = 7;
constexpr int kCurveCount = kLevelCount;
// How many a level has by default.
constexpr int kGoldenItems = 3;

using Layers = std::vector<ItemsInLayerCell>;

bool IsSingle(const CellInfo& cell) {
    return cell.CellType() == CellType::CellOneSlot || cell.CellType() == CellType::CellSingleMove;
}

bool IsNormalShelf(const CellInfo& cell) {
    const auto placement = CellPlacement::Of(cell);
    return placement && placement->type == ShelfType::Normal;
}

int GoodsIn(const ItemsInLayerCell& layer) {
    return int(std::ranges::count_if(layer.items, ItemsInLayerCell::IsGoods));
}

int GoodsOn(const CellInfo& cell) {
    int count = 0;
    for (const auto& layer : cell.itemsLayer)
        count += GoodsIn(layer);
    return count;
}

// Where the shelves stand, whatever they hold.
std::string ShapeOf(const LevelInfo& level) {
    std::vector<std::string> cells;
    for (const CellInfo& cell : level.cells) {
        cells.push_back(Engine::Format("{0},{1},{2},{3}", cell.posX, cell.posY, cell.cellType, cell.moveType));
    }
    std::ranges::sort(cells);
    std::string shape;
    for (const auto& cell : cells)
        shape += cell + ";";
    return shape;
}

LevelInfo ReadLevel(int number) {
    const auto text = Engine::Assets::LoadText("levels/" + Engine::FormatValue(number, "000"));
    if (!text) throw std::runtime_error(Engine::Format("There is no level {0}.", number));
    std::string error;
    const auto level = Engine::ParseJson<LevelInfo>(*text, &error);
    if (!level) throw std::runtime_error(Engine::Format("Level {0} does not parse: {1}", number, error));
    return *level;
}

std::vector<DifficultConfig> Tiers(const LevelDifficultConfig& curve) {
    std::vector<DifficultConfig> tiers;
    for (const DifficultConfig& tier : curve.items) {
        const int key = curve.DecryptionKey();
        tiers.push_back({IntegerEncryptor::Decode(tier.lppValue, key), IntegerEncryptor::Decode(tier.mnbpValue, key),
                         IntegerEncryptor::Decode(tier.mxbpValue, key)});
    }
    return tiers;
}

// Tiers that start at 0, ascend, stay within a level's progress and hold sensible box points; stored scrambled.
void ExpectSoundCurve(const LevelDifficultConfig& curve, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_NE(curve.difficultType, LevelDifficultType::None);
    const auto tiers = Tiers(curve);
    ASSERT_FALSE(tiers.empty());
    EXPECT_EQ(tiers.front().lppValue, 0);
    for (size_t i = 0; i < tiers.size(); ++i) {
        EXPECT_LE(tiers[i].lppValue, 100);
        EXPECT_LE(0, tiers[i].mnbpValue);
        EXPECT_LE(tiers[i].mnbpValue, tiers[i].mxbpValue);
        if (i > 0) EXPECT_LT(tiers[i - 1].lppValue, tiers[i].lppValue);
    }
    EXPECT_NE(curve.items, tiers) << "The tiers are stored plain.";
}

bool IsEasy(LevelDifficultType type) {
    return type == LevelDifficultType::NoBrain || type == LevelDifficultType::Easy ||
           type == LevelDifficultType::EasyPlus;
}

bool IsHard(LevelDifficultType type) {
    return type == LevelDifficultType::Hard || type == LevelDifficultType::HardPlus;
}

class ShippedLevels : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int number = 1; number <= kLevelCount; ++number)
            levels.push_back(ReadLevel(number));
    }
    static const LevelInfo& Level(int number) { return levels.at(size_t(number - 1)); }

    static inline std::vector<LevelInfo> levels;
};

TEST_F(ShippedLevels, EveryCellMakesItsShelfAndEveryLayerHoldsWhatItsShelfCanShow) {
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE(Engine::Format("level {0}", number));
        const LevelInfo& level = Level(number);
        std::set<int> ids;
        ASSERT_FALSE(level.cells.empty());
        for (const CellInfo& cell : level.cells) {
            // A cell out of bounds would be dropped without a word, and its goods with it.
            ASSERT_TRUE(CellPlacement::Of(cell)) << cell.posX << ", " << cell.posY;
            EXPECT_GT(GoodsOn(cell), 0);
            int lastFilled = -1;
            for (int i = 0; i < std::ssize(cell.itemsLayer); ++i) {
                const auto& items = cell.itemsLayer[size_t(i)].items;
                if (IsSingle(cell)) {
                    EXPECT_EQ(items.size(), 1u);
                    EXPECT_EQ(GoodsIn(cell.itemsLayer[size_t(i)]), 1);
                } else {
                    EXPECT_LE(items.size(), size_t(kMostPlaces));
                }
                if (GoodsIn(cell.itemsLayer[size_t(i)]) > 0) lastFilled = i;
                for (const int entry : items) {
                    if (ItemsInLayerCell::IsGoods(entry)) ids.insert(entry);
                }
            }
            // A layer with no goods in front of a filled one would split the layers behind it.
            for (int i = 0; i < lastFilled; ++i)
                EXPECT_GT(GoodsIn(cell.itemsLayer[size_t(i)]), 0) << "layer " << i;
        }
        // Nothing is folded onto another kind, and every kind has a picture.
        EXPECT_LE(int(ids.size()), std::min(level.maxUniqueColors, int(Constant::BASE_MAX_NUMBER_OF_UNIQUE_IDS)));
        EXPECT_GE(*ids.begin(), 1);
        EXPECT_LE(*ids.rbegin(), kGoodsWithPictures);
    }
}

TEST_F(ShippedLevels, LocksLeaveEnoughPicksOnTheOpenShelvesWhereverTheyFall) {
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE(Engine::Format("level {0}", number));
        const LevelInfo& level = Level(number);
        EXPECT_LE(level.numberCellLock, kMostLocks);
        if (level.numberCellLock < 1) continue;
        std::vector<int> normal;
        int open = 0;
        for (const CellInfo& cell : level.cells) {
            open += GoodsOn(cell);
            if (IsNormalShelf(cell)) normal.push_back(GoodsOn(cell));
        }
        std::ranges::sort(normal, std::greater());
        ASSERT_GT(normal.size(), size_t(level.numberCellLock));
        for (int i = 0; i < level.numberCellLock; ++i)
            open -= normal[size_t(i)];
        EXPECT_GE(open, kLockTurns * level.numberCellLock + kLockSlack);
    }
}

TEST_F(ShippedLevels, ConveyorsShareOneSpanAndFallingColumnsStandStraight) {
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE(Engine::Format("level {0}", number));
        // One loop for each kind of conveyor shelf, so each row or column must reach as far as the others.
        std::map<std::pair<bool, bool>, std::map<int, std::pair<int, int>>> lines;
        std::map<float, std::set<std::pair<int, int>>> columns;
        std::map<float, int> floorCounts;
        for (const CellInfo& cell : Level(number).cells) {
            const auto move = cell.MoveType();
            const bool sideways = move == ShelfMoveType::LeftToRight || move == ShelfMoveType::RightToLeft;
            const bool upDown = move == ShelfMoveType::Up || move == ShelfMoveType::Down;
            if (sideways || upDown) {
                auto& line = lines[{IsSingle(cell), sideways}];
                const int along = sideways ? cell.posX : cell.posY;
                auto [span, isNew] = line.try_emplace(sideways ? cell.posY : cell.posX, along, along);
                span->second = {std::min(span->second.first, along), std::max(span->second.second, along)};
            }
            if (move == ShelfMoveType::Falling) {
                columns[CellPlacement::Of(cell)->position.x].insert({cell.posX, cell.cellType});
                ++floorCounts[CellPlacement::Of(cell)->position.x];
            }
        }
        for (const auto& [kind, line] : lines) {
            for (const auto& [row, span] : line)
                EXPECT_EQ(span, line.begin()->second) << "row " << row;
        }
        for (const auto& [x, cells] : columns)
            EXPECT_EQ(cells.size(), 1u) << "column at " << x;
        // Floors above the seventh would never count as in view.
        for (const auto& [x, floors] : floorCounts)
            EXPECT_LE(floors, kFloorsInView) << "column at " << x;
    }
}

// A conveyor loops within the span of all its shelves of one kind, as the shelves work it out. Its rows and columns
// must stand edge to edge and fill that loop, or a gap travels along them; and at every moment they must reach past
// both ends of what shows, or a gap grows at one end until a shelf pops in there.
TEST_F(ShippedLevels, ConveyorsStandEdgeToEdgeAndReachPastBothEndsOfWhatShows) {
    // The camera and the shelves stand on x = 0, and the widest window shows the most at the sides. Up and down, the
    // board's room runs from grid row -10 to row 6, between the booster bar and the ledge.
    const float halfWidth = BoardLayout::kCameraDesignSize.y * Engine::Screen::kWidest / 2;
    const auto rowY = [](int posY) { return CellPlacement::Of(CellInfo{.posY = posY})->position.y; };
    const float halfHeight = NormalMovingShelf::kExtent.y / 2;
    const std::map<bool, Engine::Vec2> shown{{true, {-halfWidth, halfWidth}},
                                             {false, {rowY(-10) - halfHeight, rowY(6) + halfHeight}}};
    constexpr float kTolerance = 1e-3f;
    struct Loop {
        Engine::Vec2 limits{0, 0};
        float extent = 0;
        std::map<float, std::vector<float>> lines;
    };
    for (int number = 1; number <= kLevelCount; ++number) {
        SCOPED_TRACE(Engine::Format("level {0}", number));
        std::map<std::pair<bool, bool>, Loop> loops;
        for (const CellInfo& cell : Level(number).cells) {
            const auto move = cell.MoveType();
            const bool sideways = move == ShelfMoveType::LeftToRight || move == ShelfMoveType::RightToLeft;
            if (!sideways && move != ShelfMoveType::Up && move != ShelfMoveType::Down) continue;
            const Engine::Vec2 position = CellPlacement::Of(cell)->position;
            Loop& loop = loops[{IsSingle(cell), sideways}];
            const Engine::Vec2 extent = IsSingle(cell) ? SingleMovingShelf::kExtent : NormalMovingShelf::kExtent;
            loop.extent = sideways ? extent.x : extent.y;
            const float along = sideways ? position.x : position.y;
            loop.limits = {std::min(loop.limits.x, along - loop.extent / 2),
                           std::max(loop.limits.y, along + loop.extent / 2)};
            loop.lines[sideways ? position.y : position.x].push_back(along);
        }
        for (auto& [kind, loop] : loops) {
            const auto [isSingle, sideways] = kind;
            SCOPED_TRACE(Engine::Format("{0} {1}", isSingle ? "single" : "normal", sideways ? "rows" : "columns"));
            const Engine::Vec2 view = shown.at(sideways);
            // The nearest that a shelf comes to the ends of the loop, where it wraps round.
            EXPECT_LE(loop.limits.x + loop.extent / 2, view.x + kTolerance);
            EXPECT_GE(loop.limits.y - loop.extent / 2, view.y - kTolerance);
            for (auto& [line, shelves] : loop.lines) {
                std::ranges::sort(shelves);
                EXPECT_NEAR(float(shelves.size()) * loop.extent, loop.limits.y - loop.limits.x, kTolerance) << line;
                for (size_t i = 1; i < shelves.size(); ++i)
                    EXPECT_NEAR(shelves[i] - shelves[i - 1], loop.extent, kTolerance) << line;
            }
        }
    }
}

TEST_F(ShippedLevels, TheFirstLevelHidesNothingAndLaterOnesLeaveRoomForGoldenItems) {
    const LevelInfo& first = Level(1);
    EXPECT_EQ(first.numberCellLock, 0);
    std::map<int, int> inFront;
    std::set<int> kinds;
    for (const CellInfo& cell : first.cells) {
        for (size_t i = 0; i < cell.itemsLayer.size(); ++i) {
            for (const int entry : cell.itemsLayer[i].items) {
                if (!ItemsInLayerCell::IsGoods(entry)) continue;
                kinds.insert(entry);
                if (i == 0) ++inFront[entry];
            }
        }
    }
    for (const int kind : kinds)
        EXPECT_GE(inFront[kind], 3) << "kind " << kind;

    const auto liveOps = Engine::Assets::LoadConfig<LiveOpsOperationConfigCollection>("economy/LiveOpsOperation");
    const auto balancing = Engine::Assets::LoadConfig<BalancingConfig>("economy/Balancing");
    ASSERT_TRUE(liveOps && balancing);
    const int cartLevel = balancing->GetBoosterUnlockLevel(IDs::Booster::b_ShoppingCart);
    for (int number = liveOps->collection.unlockLevel; number <= kLevelCount; ++number) {
        SCOPED_TRACE(Engine::Format("level {0}", number));
        std::array<int, 2> vacant{};
        std::set<int> frontKinds;
        for (const CellInfo& cell : Level(number).cells) {
            for (size_t i = 0; i < std::min<size_t>(2, cell.itemsLayer.size()); ++i) {
                for (const int entry : cell.itemsLayer[i].items) {
                    if (!ItemsInLayerCell::IsGoods(entry))
                        ++vacant[i];
                    else if (i == 0)
                        frontKinds.insert(entry);
                }
            }
        }
        if (number == cartLevel) {
            // Its tutorial fills the cart with what no box wants, and neither a lock nor a golden item may be in the
            // way.
            EXPECT_EQ(vacant, (std::array{0, 0}));
            EXPECT_EQ(Level(number).numberCellLock, 0);
            EXPECT_GE(frontKinds.size(), 7u);
        } else {
            // One golden item goes to each of the two layers that show, and the rest spread out. A board one layer
            // deep shows only the first.
            EXPECT_GE(vacant[0], 1);
            EXPECT_GE(vacant[0] + vacant[1], kGoldenItems);
            if (number == liveOps->collection.unlockLevel) EXPECT_GE(vacant[1], 1);
        }
    }
}

TEST_F(ShippedLevels, NoTwoLevelsAreTheSameAndNeighboursDifferInShape) {
    std::set<std::string> shapes;
    std::set<std::string> boards;
    for (int number = 1; number <= kLevelCount; ++number) {
        shapes.insert(ShapeOf(Level(number)));
        EXPECT_TRUE(boards.insert(Engine::ToJsonText(Level(number))).second) << "level " << number;
        if (number > 1) EXPECT_NE(ShapeOf(Level(number)), ShapeOf(Level(number - 1))) << "level " << number;
    }
    EXPECT_GE(shapes.size(), 25u);
}

TEST_F(ShippedLevels, BothOrdersAndTheBuiltInListReachEveryLevel) {
    for (const char* name : {"LevelOrderDefinitionMovingEarly", "LevelOrderDefinition_Optimize_1_5"}) {
        SCOPED_TRACE(name);
        const auto order = Engine::Assets::LoadConfig<LevelOrderDefinition>(std::string("levels/") + name);
        ASSERT_TRUE(order);
        ASSERT_EQ(order->items.size(), size_t(kLevelCount));
        for (const SOLevel& level : order->items)
            EXPECT_NO_THROW(level.Level()) << level.Name();
    }
    for (int number = 1; number <= kLevelCount; ++number)
        EXPECT_NO_THROW(SOLevel::Numbered(number).Level());
}

TEST(ShippedCurves, EveryLevelHasASoundCurveAndTheDifficultyRisesAndFallsLikeASaw) {
    const auto curves = Engine::Assets::LoadConfig<LevelCurves>("levels/LevelCurves");
    ASSERT_TRUE(curves);
    ASSERT_EQ(curves->items.size(), size_t(kCurveCount));
    std::vector<LevelDifficultType> types;
    for (int number = 1; number <= kCurveCount; ++number) {
        const std::string name = Engine::Format("Level {0}", number);
        const auto curve = std::ranges::find(curves->items, name, &LevelDifficultConfig::name);
        ASSERT_NE(curve, curves->items.end()) << name;
        ExpectSoundCurve(*curve, name);
        types.push_back(curve->difficultType);
    }
    // A hard level now and then, never two at once, and an easy one after each.
    int lastHard = 0;
    for (int number = 1; number <= kCurveCount; ++number) {
        if (!IsHard(types[size_t(number - 1)])) continue;
        if (number < kCurveCount) EXPECT_TRUE(IsEasy(types[size_t(number)])) << "after level " << number;
        if (lastHard > 0) EXPECT_LE(number - lastHard, 6) << "level " << number;
        lastHard = number;
    }
    EXPECT_GE(std::ranges::count(types, LevelDifficultType::HardPlus), kCurveCount / 20);
}

TEST(ShippedCurves, TheRatingBandsCoverEveryRatingOnce) {
    const auto bands = Engine::Assets::LoadConfig<LevelDifficultConfigDynamicCollection>(
        "levels/LevelDifficultConfigDynamicCollection_Default");
    ASSERT_TRUE(bands && !bands->items.empty());
    for (size_t i = 0; i < bands->items.size(); ++i) {
        const auto& band = bands->items[i];
        ExpectSoundCurve(band, band.DifficultTypeString());
        EXPECT_LT(band.minRating, band.maxRating);
        if (i > 0) EXPECT_EQ(bands->items[i - 1].maxRating, band.minRating);
    }
    for (const double rating : {-5000.0, 0.0, 1500.0, 3000.0, 10000.0}) {
        EXPECT_NE(bands->GetDifficultConfig(rating), nullptr) << rating;
    }
    EXPECT_TRUE(Engine::Assets::LoadConfig<LevelDifficultTypeCurveDefinition>(
        "levels/" + std::string(Constant::ASSET_DIFFICULT_CURVE_DEFINITION)));
}

}  // namespace
}  // namespace Game
