/*
 * Checks the rules behind a level as plain calculations, without starting one: rewards for combos,
 * places for cells, folding of item IDs, choice of boxes, difficulty tiers, scrambled values and
 * the reports for developers. Most cases pass small tables of input and compare exact results,
 * with the values on either side of each limit. The scrambler's self tests need a node and a few
 * frames, and the reports are read back from the files that they write.
 */
#include "engine/core/json_binding.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "game/level/difficulty/box_choice.h"
#include "game/level/difficulty/scrambler.h"
#include "game/level/director/combo_rules.h"
#include "game/level/loading/cell_placement.h"
#include "game/level/loading/item_id_limiter.h"
#include "game/level/tools/developer_exports.h"
#include "game/level/tools/level_query.h"
#include "game/level/tools/scrambler_checks.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/matchers.h"

namespace Game {
namespace {

using namespace Testing;
using Engine::Vec2;
using testing::ElementsAre;

// From the eleventh combo on, each expected number of stars is the one before times 1.15, rounded:
// 10 gives 11.5 and so 12, and 37 gives 42.55 and so 43. The times fit one second less for each
// combo up to the fifth and 15 percent less for each after it: 6.0 times 0.85 is 5.1.
TEST(ComboRules, StarsGrowAndTimeShrinks) {
    std::vector<int> stars;
    for (int combo = 1; combo <= 20; ++combo) {
        stars.push_back(ComboRules::Stars(combo));
    }
    EXPECT_THAT(stars, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 21, 24, 28, 32, 37, 43));
    for (const auto& [combo, seconds] : {std::pair{1, 10.0}, {5, 6.0}, {6, 5.1}, {20, 0.524}}) {
        EXPECT_NEAR(ComboRules::DecaySeconds(combo), seconds, 0.001) << combo;
    }
}

TEST(CellPlacement, EachKindOfCellHasItsPlaceAndItsBounds) {
    using enum ShelfType;
    // An empty type means that the cell gets no place. The plain cells fit x = (posX + 3) * 1.08
    // and y = (posY - 6) * 1.08, so {3, 6} lands at {6.48, 0}. Rows from -12 to 6 are on the board
    // for them, and a one-slot cell may also stand in row 7. Beyond that a cell needs moveType 1,
    // which makes it fall from 1.5 higher: row 16 gives 10.8 + 1.5 = 12.3.
    const struct {
        CellInfo cell;
        std::optional<ShelfType> type;
        Vec2 position{};
        bool isFalling = false;
    } cases[] = {
        {{.posX = 3, .posY = 6}, Normal, {6.48f, 0}},
        {{.posX = -9, .posY = -12}, Normal, {-6.48f, -19.44f}},
        {{.posY = 7}, {}},
        {{.posY = -13}, {}},
        {{.posY = 7, .cellType = 2}, Single, {1.11996f, 0.899856f}},
        {{.posY = 7, .cellType = 2, .moveType = 1}, Single, {1.11996f, 0.899856f}},
        {{.posY = 8, .cellType = 2}, {}},
        {{.posY = 8, .cellType = 2, .moveType = 1}, Normal, {1.11996f, 3.479856f}, true},
        {{.posX = -3, .posY = 16, .moveType = 1}, Normal, {0, 12.3f}, true},
        {{.posY = 16, .cellType = 3, .moveType = 2}, {}},
        {{.posY = 16, .cellType = 3, .moveType = 4}, NormalMove, {3.24f, 10.8f}},
        {{.posY = 16, .cellType = 1, .moveType = 2}, SingleMove, {1.112616f, 10.8f}},
        {{.cellType = 9}, {}},
    };
    for (const auto& each : cases) {
        // The cases have no names, so a failure shows the cell as JSON.
        SCOPED_TRACE(Engine::ToJsonText(each.cell));
        const auto placement = CellPlacement::Of(each.cell);
        // This has to stop the test, as a placement without an expected type would be compared
        // with nothing below.
        ASSERT_EQ(placement.has_value(), each.type.has_value());
        if (!placement) continue;
        EXPECT_EQ(placement->type, each.type);
        EXPECT_EQ(placement->isFalling, each.isFalling);
        EXPECT_THAT(placement->position, IsNear(each.position));
    }
}

TEST(ItemIdLimiter, FoldsFurtherIdsByEitherRule) {
    // The limiter remembers the IDs that it has seen, so each list gets a new one and is mapped in
    // order.
    const auto fold = [](ItemIdLimiter::Rule rule, int limit, std::vector<int> values) {
        ItemIdLimiter limiter(rule, limit);
        for (int& value : values) {
            value = limiter.Map(value);
        }
        return values;
    };
    using enum ItemIdLimiter::Rule;
    // 5 and 7 fill the limit. The further IDs take them in turn, 9 to 5, 11 to 7 and 13 to 5, and
    // the second 9 goes where the first went. A limit of 0 folds nothing.
    EXPECT_THAT(fold(Cycle, 2, {5, 7, 9, 11, 9, 13}), ElementsAre(5, 7, 5, 7, 5, 5));
    EXPECT_THAT(fold(Cycle, 0, {5, 7, 9}), ElementsAre(5, 7, 9));
    // Here each further item goes where a triple is still open, whatever its ID. The first 9
    // completes the 5s, the next two complete the 7s, and the last starts on the 5s again.
    EXPECT_THAT(fold(CompleteTriples, 2, {5, 5, 7, 9, 9, 9, 9}), ElementsAre(5, 5, 7, 5, 7, 7, 5));
}

TEST(BoxChoice, TargetsAreBoundedByTheTierOrByTheCacheRow) {
    // The second and third numbers of the tier are the bounds, so -2 rises to 3 and 9 drops to 6.
    EXPECT_EQ(BoxChoice::PlainPointTarget(-2, {0, 3, 6}), 3);
    EXPECT_EQ(BoxChoice::PlainPointTarget(9, {0, 3, 6}), 6);
    // The cap is the second argument less the third, and not below zero: 4 - 1 = 3 leaves 2 alone
    // and lowers 5 to 3.
    EXPECT_EQ(BoxChoice::CappedPointTarget(2, 4, 1), 2);
    EXPECT_EQ(BoxChoice::CappedPointTarget(5, 4, 1), 3);
    EXPECT_EQ(BoxChoice::CappedPointTarget(5, 0, 1), 0);
}

TEST(BoxChoice, PlainTakesTheNearestKindThatNoBoxCollects) {
    std::vector<BoxChoice::Candidate> kinds{{.kind = 1, .point = 2, .isCollected = true}, {2, 5}, {3, 0}, {4, 4}};
    // Kind 1 matches the target exactly but has a box already. Kinds 3 and 4 are both 2 away, and
    // the tie goes to 3.
    EXPECT_EQ(BoxChoice::ChoosePlain(kinds, 2), 3);
    for (auto& kind : kinds) {
        kind.isCollected = true;
    }
    // When every kind is collected, the nearest of them all is taken rather than none.
    EXPECT_EQ(BoxChoice::ChoosePlain(kinds, 2), 1);
    EXPECT_EQ(BoxChoice::ChoosePlain({}, 2), BoxChoice::kNoKind);
}

TEST(BoxChoice, CappedWeighsTiesAndSkipsWhatIsTooHard) {
    using BoxChoice::Weighted;
    const BoxChoice::Candidate kinds[] = {
        {20, 4}, {21, 2}, {.kind = 22, .point = 2, .isCached = true}, {.kind = 23, .point = 2, .boxSize = 2}, {24, 5}};
    const auto weights = BoxChoice::CappedWeights(kinds, 2);
    // The points 4 and 5 lie over the target of 2 and drop out. Of the three that match it, the
    // cached one weighs half as much as the plain one, and the one with a box size of 2 weighs
    // least.
    EXPECT_THAT(weights, ElementsAre(Weighted{21, 10}, Weighted{22, 5}, Weighted{23, 1}));
    // The weights add up to 16, and each kind owns its upper end: up to 10 is kind 21, up to 15 is
    // kind 22, and the rest is kind 23. Sixteenths are exact in floating point, so the ends can be
    // tested directly.
    EXPECT_EQ(BoxChoice::PickWeighted(weights, 10 / 16.f), 21);
    EXPECT_EQ(BoxChoice::PickWeighted(weights, 15 / 16.f), 22);
    EXPECT_EQ(BoxChoice::PickWeighted(weights, 1), 23);

    const LogCapture log;
    EXPECT_EQ(BoxChoice::ChooseCapped(std::span(kinds).last(1), 2), BoxChoice::kNoKind);
    EXPECT_EQ(log.Count("Out of items"), 1);
}

TEST(BoxChoice, ABoxIsSizedForWhatTheOthersLeave) {
    const LogCapture log;
    const int standing[] = {3};
    // What the standing boxes will take comes off the count first: 5 - 3 leaves 2. A box holds at
    // most 3, and a remainder below zero gives 0 and a log entry.
    EXPECT_EQ(BoxChoice::BoxSize(1, 5, standing), 2);
    EXPECT_EQ(BoxChoice::BoxSize(1, 7, {}), 3);
    EXPECT_EQ(BoxChoice::BoxSize(1, 2, standing), 0);
    EXPECT_EQ(log.Count("count <= 0"), 1);
}

TEST(DifficultyCurve, TheTierInForceIsTheOneBeforeTheFirstThatReachesTheProgress) {
    LevelDifficultConfig curve;
    EXPECT_EQ(curve.GetCurrentConfig(50), (DifficultConfig{0, 0, 3}));

    const DifficultConfig tiers[] = {{0, 0, 1}, {20, 1, 2}, {50, 2, 5}, {80, 1, 3}};
    // Reading the tiers back depends on the number in the name, as the last check shows, so the
    // name is set before the tiers.
    curve.name = "Level 12";
    curve.SetTiers(tiers);
    // The tiers are not stored in plain form, so they have to be read through GetCurrentConfig and
    // not from the items.
    EXPECT_NE(curve.items[1], tiers[1]);
    // At 20 the second tier is the first to reach the progress, so the one before it still holds,
    // and 20.5 moves on. At 0 there is no tier before the first, and at 100 none reaches, which
    // leaves the last.
    for (const auto& [progress, tier] : {std::pair{0.f, 0}, {20.f, 0}, {20.5f, 1}, {50.f, 1}, {100.f, 3}}) {
        EXPECT_EQ(curve.GetCurrentConfig(progress), tiers[tier]) << progress;
    }
    curve.name = "Level twelve";
    EXPECT_THROW(curve.GetCurrentConfig(0), std::runtime_error);
}

TEST(Scrambler, WrapsAtThirtyTwoBitsAndPassesItsSelfTests) {
    // The extremes would overflow in a sum or product, and must still come back unchanged.
    for (const int32_t value : {INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(IntegerEncryptor::Decode(IntegerEncryptor::Encode(value, 7), 7), value);
    }
    const LogCapture log;
    Engine::Node& node = Engine::Node::Create("Checks");
    node.Add<IntegerEncryptorCheck>(7, 500);
    node.Add<Vector3EncryptorCheck>(3);
    // The checks do their work as components, once frames run. The log is captured before that so
    // that it holds all they write.
    RunFrames();
    EXPECT_EQ(log.Count("No collisions found."), 1);
    EXPECT_EQ(log.Count("Decoded Vector"), 3);
    EXPECT_EQ(log.Count("is wrong") + log.Count("Can not accept"), 0);
}

TEST(LevelTools, ReportsListTheIdsThatEachLevelUses) {
    const auto level = [](const char* name, int limit, std::vector<CellInfo> cells) {
        return SOLevel(name, LevelInfo{.maxUniqueColors = limit, .cells = std::move(cells)});
    };
    LevelOrderDefinition order;
    order.items = {
        level(
            "a", 3,
            {{.itemsLayer = {{{2, 0, -1}}, {{8, 9}}}}, {.itemsLayer = {{{1, 2}}}}, {.posY = 7, .itemsLayer = {{{5}}}}}),
        level("b", 15, {{.itemsLayer = {{{1}}}}}),
        // A limit of none lists nothing.
        level("c", 0, {{.itemsLayer = {{{4}}}}}),
        // By height alone: a one-slot cell sits lower, a falling column counts only where it stands, and a conveyor
        // that does not go sideways or a cell of a kind the game does not know always counts.
        level("d", 15,
              {{.posY = 7, .cellType = 2, .itemsLayer = {{{6}}}},
               {.posY = 16, .moveType = 1, .itemsLayer = {{{7}}}},
               {.posY = 16, .cellType = 3, .moveType = 1, .itemsLayer = {{{9}}}},
               {.posY = 16, .cellType = 3, .moveType = 2, .itemsLayer = {{{10}}}},
               {.posY = 40, .cellType = 9, .itemsLayer = {{{11}}}}}),
    };
    const std::vector<ColoredSprite> goods(2, {.sprite = Engine::Sprite::White()});
    const ItemFixedIDConfigAsset table(goods);
    const LevelQuery query(order, table);

    query.ReportLevelItemIDsUsage();
    query.ReportLevelItemNewIDsAndCounts();
    // IDs are gathered layer by layer across the cells, not cell by cell. In level a the front
    // layers give 2 and 1, and the second layer gives 8, which fills the limit of 3 before 9. The
    // values 0 and -1 are no IDs, and the cell in row 7 is left out, or 5 would come before 8.
    EXPECT_EQ(Engine::Files::Read("LevelItemIDsUsage.csv"),
              "Level Number,Level Name,IDs\n1,a, 2;1;8\n2,b, 1\n3,c, \n4,d, 6;9;11\n");
    // The total runs on from level to level, and only IDs that no earlier level used are listed,
    // so level b adds nothing.
    EXPECT_EQ(Engine::Files::Read("LevelItemNewIDsAndCounts.csv"),
              "Level Number,Total Unique IDs Needed,New Item IDs\n1,3,2;1;8\n2,3,\n3,3,\n4,6,6;9;11\n");
    EXPECT_EQ(query.CheckHighestLevelFixedID(), "1");
    // The order counts from 0, unlike the reports, so 4 is one past the last level.
    EXPECT_EQ(order.GetLevel(4), nullptr);

    order.items[1].ExportToJson();
    // Parsing and dumping again takes the layout of the file out of the comparison.
    EXPECT_EQ(Engine::Json::Parse(Engine::Files::Read("Level/b.json").value())->Dump(),
              R"({"numberCellLock":0,"maxUniqueColors":15,"cells":[{"posX":0,"posY":0,"cellType":0,"moveType":0,)"
              R"("speed":0.0,"itemsLayer":[{"items":[1]}]}]})");

    LevelItemAmountAsset amounts;
    amounts.name = "Amounts";
    amounts.AddData(4, 30);
    // A second amount for the same level is dropped, and the first one stays.
    amounts.AddData(4, 99);
    amounts.ExportToJson();
    EXPECT_EQ(Engine::Files::Read("Amounts.json"), R"({"items":[{"level":4,"amount":30}]})");
}

}  // namespace
}  // namespace Game
