/*
 * Checks the maths helpers, the mixed-length vectors, the transform helpers and the scene loader.
 * The maths tests compare pure results, many of them from tables. The transform tests change nodes
 * and read back positions, corners and anchors, and the loader test runs simulated seconds to see
 * when progress and completion are reported.
 */
#include <gmock/gmock.h>

#include "framework/helpers/math/angles.h"
#include "framework/helpers/math/grids.h"
#include "framework/helpers/math/math_extension.h"
#include "framework/helpers/math/q_vectors.h"
#include "framework/helpers/math/random_points.h"
#include "framework/helpers/math/roman.h"
#include "framework/helpers/math/shapes.h"
#include "framework/helpers/scene/rect_extension.h"
#include "framework/helpers/scene/scene_loader.h"
#include "framework/helpers/scene/transform_extension.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace Quendel {
namespace {

using namespace MathHelper;
using Engine::Node;
using Engine::Vec2;
using Engine::Vec3;
using testing::ElementsAre;
using Testing::IsNear;

TEST(MathHelper, Numbers) {
    // Halves round to the even neighbour: 2.5 gives 2 and -3.5 gives -4. Compounding counts the
    // first step as the base, so step 3 of 100 at 10 percent is 100 * 1.1 * 1.1 = 121, and
    // CalcBaseValue goes back from the sum 100 + 110 + 121 = 331. When all chances are zero, the
    // last index is picked.
    const std::pair<float, float> cases[] = {
        {Round(2.5f, 0), 2},
        {Round(-3.5f, 0), -4},
        {Round(0.125f, 2), 0.12f},
        {WrapAngle(540), 180},
        {WrapAngle(-190), 170},
        {CalcAngle(Vec3(0), Vec3(1)), 90},
        {CalcAngle360X(Vec3(0), {0, -1, 0}), 270},
        {CalcAngle360Y(Vec3(0), {0, 0, -1}), 180},
        {CalcCompoundingValue(100, 10, 3), 121},
        {CalcBaseValue(3, 331, 10, 0), 100},
        {RepeatIndex(-1, 5), 4},
        {GCD(std::array{12, 18, 8}), 2},
        {Factorial(5), 120},
        {HexToDecimal('f'), 15},
        {HexToDecimal('g'), -1},
        {GetRandomIndexFromChances(std::array{0, 0, 0}), 2},
        {Roman::From("MCMXCIV"), 1994},
        {Roman::From("IM"), 999},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_NEAR(value, expected, 1e-3);
    }
    EXPECT_TRUE(InsideAngle(10, -10, 20));
    // Binary is padded to the 8 digits asked for, and -2 keeps its low 24 bits, FFFFFE.
    EXPECT_EQ(IntToBinary(5, 8) + DecimalToHex24(-2) + Roman::To(3999), "00000101FFFFFEMMMCMXCIX");
    // Roman numerals have to be in capitals; other characters throw.
    EXPECT_THROW(Roman::From("x"), std::out_of_range);
}

TEST(MathHelper, Shapes) {
    EXPECT_TRUE(LineLine(0, 0, 2, 2, 0, 2, 2, 0));
    // The endless lines would meet at (1, 1), but that point is not on the second segment, so this
    // is a test of segments.
    EXPECT_FALSE(LineLine(0, 0, 2, 2, 0, 2, -2, 4));
    EXPECT_TRUE(CheckLineIntersect({1, 1}, {5, 1}, {0, 0, 4, 4}));
    // A segment wholly inside the rectangle does not count, because it crosses no edge.
    EXPECT_FALSE(CheckLineIntersect({1, 1}, {3, 1}, {0, 0, 4, 4}));
    const std::array<Vec2, 4> square{{{0, 0}, {0, 4}, {4, 4}, {4, 0}}};
    EXPECT_EQ(DistanceToRectangle(square, {1, 1}), 0);
    // The nearest point is the corner (4, 4), 3 across and 4 up from it, so the distance is 5.
    EXPECT_FLOAT_EQ(DistanceToRectangle(square, {7, 8}), 5);
    EXPECT_EQ(IntersectEllipseLine({}, 4, 2, {-1, 0}, {1, 0}), Intersection_IN_SIDE);
    EXPECT_EQ(IntersectEllipseLine({}, 4, 2, {0, 0}, {0, 3}), Intersection_CUT);
    EXPECT_EQ(IntersectEllipseLine({}, 4, 2, {5, 0}, {6, 0}), Intersection_OUT_SIDE);
    // Nodes are centred on the given point: two at spacing 1 lie half a unit to either side.
    EXPECT_THAT(CalcGridNodes({}, 2, 1, 1, true), ElementsAre(Vec3(-0.5f, 0, 0), Vec3(0.5f, 0, 0)));
    EXPECT_THAT(CalcIsometricCells({0, 1}, {2, 1}, -1), ElementsAre(glm::ivec3(0), glm::ivec3(0, 1, 0)));
}

TEST(QVectors, MixWithVectorsOfOtherLengths) {
    // A component the shorter vector lacks leaves its partner alone, so z stays 3. In the next
    // check the extra z of 9 is dropped.
    EXPECT_TRUE((QVector3(1, 2, 3) * Vec2(2, 2)).Equals({2, 4, 3}));
    EXPECT_TRUE((QVector2(1, 2) + Vec3(1, 1, 9) - QVector2(2, 3)).Equals(QVector2::zero));
    // Integer division cuts towards zero, so -7 / 2 is -3.
    EXPECT_TRUE((QVector2Int(7, -7) / glm::ivec2(2, 2)).Equals({3, -3}));
    EXPECT_TRUE((QVector3Int::zero + QVector3Int(1, 2, 3)).Equals({1, 2, 3}));
}

TEST(TransformExtension, EachAxisHelperChangesOneAxisOfItsPropertyAndChains) {
    using namespace TransformExtension;
    Node& node = Node::Create("Node");
    const Vec3 start(1, 2, 3);
    const struct {
        std::function<Node&(Node&)> change;
        std::function<Vec3(const Node&)> property;
        Vec3 expected;
    } cases[] = {
        {[](Node& n) -> Node& { return SetPosY(n, 9); }, &Node::Position, {1, 9, 3}},
        {[](Node& n) -> Node& { return AddPosZ(AddPosZ(n, 2), 2); }, &Node::Position, {1, 2, 7}},
        {[](Node& n) -> Node& { return SetLocalPosX(n, -4); }, &Node::LocalPosition, {-4, 2, 3}},
        {[](Node& n) -> Node& { return SetScaleZ(n, 0); }, &Node::LocalScale, {1, 2, 0}},
        {[](Node& n) -> Node& { return FlipX(n, 0); }, &Node::LocalScale, {-1, 2, 3}},
        {[](Node& n) -> Node& { return FlipY(FlipY(n)); }, &Node::LocalScale, {1, 2, 3}},
        {[](Node& n) -> Node& { return SetAnchoredPosX(n, 5); },
         [](const Node& n) { return Vec3(n.AnchoredPosition(), n.LocalPosition().z); },
         {5, 2, 3}},
        {[](Node& n) -> Node& {
             // The lambda returns the node itself to fit the signature the table shares.
             SetY(n, 6);
             return n;
         },
         [](const Node& n) { return Vec3(n.AnchoredPosition(), n.LocalPosition().z); },
         {1, 6, 3}},
    };
    for (const auto& [change, property, expected] : cases) {
        // Each case starts again from (1, 2, 3), three different numbers, so a helper that touches
        // the wrong axis shows up.
        node.SetLocalPosition(start);
        node.SetLocalScale(start);
        node.SetAnchoredPosition(Vec2(start));
        EXPECT_EQ(&change(node), &node);
        EXPECT_THAT(property(node), IsNear(expected));
    }
}

TEST(TransformExtension, ChangingPivotOrAnchorsLeavesTheRectangleInPlace) {
    using namespace TransformExtension;
    Node& page = Node::Create("Page");
    page.SetSize({400, 200});
    Node& card = page.AddChild("Card");
    card.SetSize({100, 40});
    card.SetAnchoredPosition({60, 30});
    const std::pair<std::function<void(Node&)>, AnchorType> changes[] = {
        {[](Node& node) { RefreshPivot(node, UIPivot::BotLeft); }, AnchorType::Center},
        {AdjustAnchorsToCorners, AnchorType::Stretch},
        {AdjustAnchorsToPivot, AnchorType::Stretch},
    };
    // The changes build on each other, as the same card goes through all of them.
    for (const auto& [change, anchors] : changes) {
        change(card);
        // The card is 100 by 40 and centred on (60, 30), so its corners are (10, 10) and (110, 50)
        // and must stay there.
        EXPECT_THAT(BotLeft(card), IsNear(Vec2(10, 10)));
        EXPECT_THAT(TopRight(card), IsNear(Vec2(110, 50)));
        EXPECT_EQ(GetAnchorType(card), anchors);
    }
    EXPECT_THAT(GetBounds(page.Children()).size, IsNear(Vec3(110, 50, 0)));

    Node& first = page.AddChild("A");
    Node& inner = first.AddChild("Inner");
    // The walk goes level by level and begins with the page itself. Sorting puts A before Card,
    // and Inner comes last because it lies one level deeper.
    EXPECT_THAT(GetAllChildren(Sort(page, &Node::Name)), ElementsAre(&page, &first, &card, &inner));
}

TEST(SceneLoader, AFixedTimeLoadRisesSteadilyAndActivatesLast) {
    Engine::Scenes::Register("Next", [] {});
    std::vector<float> reports;
    bool completed = false;
    // The final 2 is the length of the load in seconds, so it must be unfinished at 1.9 and done
    // by 2.1. The callbacks write to locals by reference, which works because the load finishes
    // inside the test.
    const auto load = SceneLoader::LoadSceneAsync(
        "Next", false, true, [&](float progress) { reports.push_back(progress); }, [&] { completed = true; }, 2);
    Testing::RunSeconds(1.9);
    EXPECT_FALSE(completed || load->done);
    Testing::RunSeconds(0.2);
    EXPECT_TRUE(completed && load->done);
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_THAT(reports, testing::IsSupersetOf({0.0f, 0.75f, 1.0f}));
    // A scene that has already been loaded gives no new operation, and neither does a name that
    // was not registered.
    EXPECT_EQ(SceneLoader::LoadSceneAsync("Next", false, true, {}, {}), nullptr);
    EXPECT_EQ(SceneLoader::LoadSceneAsync("Unknown", false, true, {}, {}), nullptr);
}

}  // namespace
}  // namespace Quendel
