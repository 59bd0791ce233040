/*
 * Checks the collection, transform, text and weighting helpers with small worked inputs, mostly at
 * their edges: empty lists, NaN keys, ties, destroyed nodes and numbers too large for an int.
 * Random results are pinned by a seed, by gathering outcomes over many rounds, or by weights that
 * leave one choice. Within a test the order of calls matters, as later expectations build on the
 * state earlier ones left.
 */
#include <gmock/gmock.h>

#include "game/common/extensions/array_extension.h"
#include "game/common/extensions/dictionary_extensions.h"
#include "game/common/extensions/enum_extensions.h"
#include "game/common/extensions/game_extensions.h"
#include "game/common/extensions/halvern_list_extensions.h"
#include "game/common/extensions/list_extensions.h"
#include "game/common/extensions/sprite_renderer_extensions.h"
#include "game/common/extensions/string_extensions.h"
#include "game/common/extensions/transform_axes.h"
#include "game/common/extensions/transform_extensions.h"
#include "support/frames.h"

namespace Game {
namespace {

using Engine::Node;
using Engine::Vec2;
using Engine::Vec3;
using testing::ElementsAre;

TEST(ListExtensions, OnlyTheSeededShuffleTouchesTheSharedGenerator) {
    const auto run = [](bool withPrivateDraws) {
        std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
        // Seed 7 puts the shared generator in the same state on each run, whatever the previous
        // run drew from it.
        ListExtensions::VShuffle(list, 7);
        if (withPrivateDraws) ListExtensions::GetRandomElements(list, 3);
        // This draw exposes where the shared generator stands: if GetRandomElements had advanced
        // it, the last number would differ between the two runs.
        list.push_back(Engine::Random::Range(0, 1000000));
        return list;
    };
    EXPECT_EQ(run(false), run(true));
    // The two pickers part ways on empty input: this one yields a default value, the array one
    // throws.
    EXPECT_EQ(ListExtensions::GetRandomFromList(std::vector<int>{}), 0);
    EXPECT_THROW(ListExtensions::GetRandomFromArray(std::vector<int>{}), std::out_of_range);
}

TEST(ListExtensions, GroupsAreTakenWholeAndInTheirOwnOrder) {
    const std::vector<int> list{10, 20, 11, 30, 21, 12, 31};
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) {
        // The key is the tens digit, giving groups of three, two and two. A group of two leaves
        // one place, filled by the first item of another group, so 20, 21 can be followed by 10 or
        // 30 but not by 11. The 200 rounds make missing one of the five outcomes very unlikely.
        seen.insert(ListExtensions::GetRandomElementsInGroups(list, 3, [](int value) { return value / 10; }));
    }
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{10, 11, 12}, {20, 21, 10}, {20, 21, 30}, {30, 31, 10}, {30, 31, 20}}));
}

TEST(ListExtensions, TheTwoKindsOfExtremeTreatNaNDifferently) {
    const std::vector<int> indices{1, 2, 3, 4};
    // Items 1 to 4 get the keys NaN, 5, 2 and 5, so the NaN comes first and the largest key is
    // tied.
    const auto key = [](int i) { return std::array{NAN, 5.0f, 2.0f, 5.0f}[size_t(i - 1)]; };
    const auto noKey = [](int) { return NAN; };
    // The tie on 5 goes to the earlier item. With nothing but NaN keys, this family returns 0,
    // which is not in the list, while the Halvern one falls back to the first item.
    EXPECT_EQ(ListExtensions::ElementWithMax(indices, key), 2);
    EXPECT_EQ(ListExtensions::ElementWithMin(indices, noKey), 0);
    EXPECT_EQ(Halvern::ListExtensions::MinBy(indices, key), 3);
    EXPECT_EQ(Halvern::ListExtensions::MaxBy(indices, noKey), 1);
    // Four items over three parts leave one spare, which goes to the first part.
    EXPECT_THAT(Halvern::ListExtensions::DivideEqually(indices, 3),
                ElementsAre(ElementsAre(1, 2), ElementsAre(3), ElementsAre(4)));
    EXPECT_EQ(Halvern::ListExtensions::ToJson(indices), "[1,2,3,4]");
}

TEST(Collections, VacantPlacesAndMissingKeys) {
    const std::vector<Engine::Ref<Node>> places{nullptr, Node::Create("Item")};
    EXPECT_FALSE(ArrayExtension::IsEmpty(places));
    // A null is not found even though slot 0 holds one.
    EXPECT_EQ(ArrayExtension::IndexOf(places, nullptr), -1);
    places[1]->DestroyNow();
    // A reference to a destroyed node counts as vacant, like null, whereas a plain 0 in a list of
    // ints is a real item.
    EXPECT_TRUE(ArrayExtension::IsEmpty(places));
    EXPECT_FALSE(ArrayExtension::IsEmpty(std::vector{0}));

    std::map<int, int> map;
    DictionaryExtensions::Replace(map, 1, 5);
    // Replace also inserts an absent key, so key 1 gives 5 and missing key 2 gives the fallback 9.
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(map, 1, 9) + DictionaryExtensions::GetOrDefault(map, 2, 9), 14);
}

TEST(TransformExtensions, AxisSettersKeepTheOtherAxes) {
    using namespace TransformExtensions;
    Node& node = Node::Create("Node");
    Node& target = Node::Create("Target");
    target.SetLocalPosition({7, 8, 9});
    SetPositionXZ(node, Vec2(3, 4));
    // The target's y and z are added to the node's own: (3, 0, 4) becomes (3, 8, 13).
    SetRelativeLocalPositionYZ(node, target);
    EXPECT_EQ(node.Position(), Vec3(3, 8, 13));
    EXPECT_EQ(GetPositionYZ(node), Vec2(8, 13));
    SetScaleXY(node, 2);
    // Relative here means added, not multiplied: (2, 2, 1) grows by 0.5 on all three axes.
    SetRelativeScale(node, 0.5f);
    EXPECT_EQ(node.LocalScale(), Vec3(2.5f, 2.5f, 1.5f));
    EXPECT_EQ(GetAnchorPosFrom(node, target), Vec2(3, 8));
}

TEST(TransformExtensions, TheBounceGoesWideThenTallThenBack) {
    Node& node = Node::Create("Box");
    TransformExtensions::DOBouncyScale(node, 1);
    // The steps are consecutive, so the scale is sampled at 0.4, 0.8 and 1.0 seconds of a
    // one-second bounce.
    for (const auto& [seconds, scale] : {std::pair(0.4, Vec2(1.1, 0.9)), {0.4, Vec2(0.9, 1.1)}, {0.2, Vec2(1)}}) {
        Testing::RunSeconds(seconds);
        EXPECT_LT(glm::length(Vec2(node.LocalScale()) - scale), 1e-3f);
    }
}

TEST(TransformExtensions, TheThreeSearchesDifferInOrder) {
    Node& root = Node::Create("x");
    Node& deep = root.AddChild("a").AddChild("x");
    Node& shallow = root.AddChild("x");
    // The breadth-first search tests the root itself; the other two skip it. Depth-first enters
    // "a" before looking at its sibling, so it meets the deeper match first.
    EXPECT_EQ(TransformExtensions::FindDeepChildBreadthFirst(root, "x"), &root);
    EXPECT_EQ(TransformExtensions::FindDeepChildDepthFirst(root, "x"), &deep);
    EXPECT_EQ(TransformExtensions::FindChildTransform(root, "x"), &shallow);
}

TEST(StringExtensions, TextForms) {
    using namespace StringExtensions;
    // Shortened numbers are cut, not rounded, hence 999.99K. Two-letter suffixes start at 10^15
    // with AA and advance every three digits, so 10^93 is 26 steps on, at BA. Colour channels are
    // clamped to 1 first, and 0.5 becomes 80 in hex.
    const std::pair<std::string, std::string_view> cases[] = {
        {ToAlphabet(999), "999"},
        {ToAlphabet(1000), "1K"},
        {ToAlphabet(999999), "999.99K"},
        {ToAlphabet(1500000), "1.5M"},
        {ToAlphabet(-1234), "-1.23K"},
        {ToAlphabet("-1234"), "-1234"},
        {ToAlphabet("1000000000000000.5"), "1AA"},
        {ToAlphabet("1" + std::string(93, '0')), "1BA"},
        {ToSnakeCase("Level10Win"), "level_10_win"},
        {ToSnakeCase("A1"), "a1"},
        {GameExtensions::ToIronSourcePlacementFormat("rewardedVideoLevel2"), "Rewarded_Video_Level_2"},
        {SpriteRendererExtensions::ToHtmlStringRGBA({1.1f, 0.5f, 0, 1}), "#FF8000FF"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    // The first run of digits wins, and one that does not fit an int gives -1.
    EXPECT_EQ(ConvertToNumber("level 12 of 30"), 12);
    EXPECT_EQ(ConvertToNumber("99999999999"), -1);

    Engine::Prefs::SetInt("a", 3);
    SwapPlayerPrefs<int32_t>("a", "b");
    // Key "b" was never set, so "a" receives a stored 0; the fallback of -1 would show up if "a"
    // had been removed instead.
    EXPECT_EQ(Engine::Prefs::GetInt("a", -1), 0);
    EXPECT_EQ(Engine::Prefs::GetInt("b"), 3);
}

TEST(GameExtensions, DirectionsAndWeights) {
    // The turn is counterclockwise and the result has unit length: (-3, 0) becomes (0, -1).
    EXPECT_LT(glm::length(GameExtensions::RotateByDeflectionAngle({-3, 0}, 90) - Vec2(0, -1)), 1e-5f);
    // Height 5 stays, and the horizontal length 2 is turned towards x.
    EXPECT_LT(glm::length(GameExtensions::ChangeDirection({0, 5, 2}, {1, 0, 0}) - Vec3(2, 5, 0)), 1e-5f);
    EXPECT_EQ(GameExtensions::ChooseRandomItem(std::array{0.0f, 3.0f}), 1);
    // With no positive weight there is nothing to choose, reported as -1.
    EXPECT_EQ(GameExtensions::ChooseRandomItem(std::array{0.0f}), -1);
}

}  // namespace
}  // namespace Game
