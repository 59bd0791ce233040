/*
 * Checks the general utilities: texts, versions, random points, weighted draws, list and counter
 * helpers, and the asset list. Most checks compare one call with a fixed answer. The weighted
 * draws are judged by how often each index comes up under a fixed seed, and the list and counter
 * tests run as sequences where later lines rely on earlier changes.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "framework/assets/assets_list.h"
#include "framework/assets/object_wrappers.h"
#include "framework/helpers/qutil/country_codes.h"
#include "framework/helpers/qutil/dictionaries.h"
#include "framework/helpers/qutil/geometry.h"
#include "framework/helpers/qutil/lists.h"
#include "framework/helpers/qutil/random_values.h"
#include "framework/helpers/qutil/texts.h"
#include "framework/helpers/qutil/versions.h"
#include "framework/helpers/weighted_index.h"

namespace Quendel {
namespace {

using namespace QUtil;
using namespace QUtilExtension;
using Engine::Vec3;
using testing::ElementsAre;

TEST(QUtil, Texts) {
    // The é takes two bytes in UTF-8, so reversing byte by byte would break it.
    std::string reversed = "aé!";
    Reverse(reversed);
    // An underscore goes in before an inner capital and spaces stay, hence "hello_ world".
    // GetFirstWords splits at spaces but not at tabs, so "b\tc" is one word. A language without a
    // known code falls back to US.
    const std::pair<std::string, std::string_view> cases[] = {
        {reversed, "!éa"},
        {ToLowerUnderscore("HelloWorld"), "hello_world"},
        {ToLowerUnderscore("Hello World"), "hello_ world"},
        {SeparateStringAndNum("a1b1").stringPart, "ab"},
        {SeparateStringAndNum("x-2.5e3y").numberPart, "-2.5e3"},
        {SeparateStringAndNum("none").stringPart, "none"},
        {GetFirstWords(" a  b\tc d", 2), "a b\tc"},
        {GetFirstSentence("One! Two."), "One!"},
        {GetFirstSentence("No end"), "No end"},
        {DictToString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "{ (a, 1), (b, 2), }"},
        {ToSentenceCase("HELLO X.Y.  GOOD DAY"), "Hello x.y.  Good day"},
        {ToCapitalizeEachWord("DON'T éat-IT"), "Don't Éat-It"},
        {RemoveSpecialCharacters("a b--c.d!", "_"), "a_b_c.d_"},
        {GetCountryCode(SystemLanguage::Vietnamese), "VN"},
        {GetCountryCode(SystemLanguage(-1)), "US"},
        {LoadTextFile("no/such/file", true), ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(QUtil, Versions) {
    // Each part gets two digits, 1 * 10000 + 2 * 100 + 3, and the trailing letter is ignored.
    EXPECT_EQ(GetVersionInt("1.2.3b"), 10203);
    // The result is 1 when the second version is newer. Parts compare as numbers, so 10 beats 9,
    // and just as far as the shorter version goes, so 1.9.7 equals 1.9.
    EXPECT_EQ(CompareVersion("1.9.7", "1.10"), 1);
    EXPECT_EQ(CompareVersion("1.9.7", "1.9"), 0);
    EXPECT_THROW(GetVersionInt("1..2"), std::invalid_argument);
}

TEST(QUtil, PointsAndCurves) {
    // Five points 10 apart do not fit in a radius of 1, yet the full number comes back; the
    // distance gives way, not the count.
    EXPECT_EQ(GetRandomPositions(5, 1, 10).size(), 5u);
    const auto spread = GetRandomPositions(2, 10, 9);
    EXPECT_GE(glm::distance(spread[0], spread[1]), 9);
    // The middle point is (2, 2, 0): halving both sides gives (1, 2, 0) and (3, 2, 0), and halving
    // between those gives the result. The ends stay where they are.
    EXPECT_THAT(MakeSmoothCurve(std::array{Vec3(0), Vec3(2, 4, 0), Vec3(4, 0, 0)}, 0),
                ElementsAre(Vec3(0), Vec3(2, 2, 0), Vec3(4, 0, 0)));
}

TEST(QUtil, WeightedIndexDrawsOnlyWithinTheTotal) {
    // How often each index comes up in 600 draws.
    const auto counts = [](auto pick) {
        Engine::Random::Seed(11);
        std::array<int, 3> seen{};
        for (int i = 0; i < 600; ++i) {
            // The bounds check in at() makes an index outside the three slots throw instead of
            // being missed.
            ++seen.at(size_t(pick()));
        }
        return seen;
    };
    const std::vector<int32_t> zeroThenFive{0, 5};
    EXPECT_THAT(counts([&] { return GetRandomIndexOfChances(zeroThenFive); }), ElementsAre(0, 600, 0));
    const std::vector<int32_t> even{1, 1};
    const auto halves = counts([&] { return GetRandomIndexOfChances(even); });
    EXPECT_NEAR(halves[0], 300, 60);
    // A total above the weights gives the rest of the draws to index 0.
    const std::vector<int32_t> oneThird{0, 1, 0};
    // Index 1 has 1 of 3 shares, so it gets about 200 draws and the other 400 go to index 0, on
    // top of its own weight of zero.
    EXPECT_NEAR(counts([&] { return GetRandomIndexOfChances(oneThird, 3); })[0], 400, 60);
    const std::vector<float> floats{0, 0.5f, 0.5f};
    EXPECT_EQ(counts([&] { return GetRandomIndexOfChances(floats); })[0], 0);
    EXPECT_EQ(GetRandomIndexOfChances(std::vector<int32_t>{}), 0);
    // With nothing to choose from the answer is 0, the same as for an empty list, so a caller
    // cannot tell it from a real pick.
    EXPECT_EQ(GetRandomIndexOfChances(std::vector<int32_t>{0, 0}), 0);
}

TEST(QUtilExtension, ListsAndCounters) {
    std::vector<int> list{1, 2, 1, 3, 2};
    // Add and Remove return changed copies: the added 1 and both others go from the result, while
    // list keeps its five values for the lines below.
    EXPECT_THAT(Remove(Add(list, 1), 1), ElementsAre(2, 3, 2));
    EXPECT_EQ(RemoveAt(list, 5), list);
    EXPECT_EQ(FindLast(list, [](int value) { return value % 2 == 1; }), 3);
    // RemoveDuplicated and Swap work in place. The list becomes 1, 2, 3, then 3, 2, 1, and the
    // swap with index 3, past the end, changes nothing.
    RemoveDuplicated(list);
    Swap(list, 0, 2);
    Swap(list, 0, 3);
    EXPECT_THAT(list, ElementsAre(3, 2, 1));

    std::map<int, int> counters{{1, 2}, {3, 4}};
    Add(counters, {{5, 4}});
    // Key 1 falls to 2 - 2 = 0 and is removed, and the unknown key 9 is passed over without being
    // added.
    MinusAndRemove(counters, {{1, 2}, {9, 1}});
    EXPECT_EQ(counters, (std::map<int, int>{{3, 4}, {5, 4}}));
    // An existing value is overwritten, not added to: key 5 goes from 4 to 1, which makes it the
    // lowest.
    AddOrSet(counters, 5, 1);
    EXPECT_EQ(RandomKeyHasLowestValue(counters), 5);
    EXPECT_EQ(RandomKey(counters, 1), 0);
    Remove(counters, {3, 5});
    EXPECT_THROW(RandomKey(counters), std::out_of_range);
}

TEST(AssetsList, FindsByNameOrAnswersWithItsDefault) {
    const Engine::Sprite gold = Engine::Sprite::Create("Icon_Gold", Engine::Bitmap(1, 1));
    const auto source = std::make_shared<std::vector<Engine::Sprite>>(1);
    const AssetsList<Engine::Sprite> list(source, Engine::Sprite::White());
    // The list shares its source, so a sprite added after construction is found.
    source->push_back(gold);
    EXPECT_EQ(list.GetAsset("icon_gold"), gold);
    // True also accepts a part of the name; without it the whole name must match, apart from case.
    EXPECT_EQ(list.GetAsset("gold", true), gold);
    EXPECT_EQ(list.GetAsset("gold"), Engine::Sprite::White());
    EXPECT_EQ(list[2], Engine::Sprite::White());
    // Unlike GetAsset, the index lookup does not accept the lower-case spelling, and it reports a
    // miss as -1.
    EXPECT_EQ(list.GetAssetIndex("icon_gold"), -1);

    Engine::Node& node = Engine::Node::Create("Node");
    EXPECT_TRUE(EngineObjectWrapper<Engine::Node>(node).Value());
    // The wrapper holds a value only if the object is of the requested type, and a node is not a
    // component.
    EXPECT_FALSE(EngineObjectWrapper<Engine::Component>(node).Value());
}

}  // namespace
}  // namespace Quendel
