/*
 * Checks JSON, hashing and easing, then the geometry that turns node bounds into screen
 * rectangles, marker positions and scattered points. The expected numbers rest on a 1080 by 1920
 * screen centred on the world origin, with one unit per pixel. Screen and marker tests share one
 * camera setup, so moving that camera changes which targets count as behind it.
 */
#include <gmock/gmock.h>

#include "game/common/tools/easing.h"
#include "game/common/tools/hash_service.h"
#include "game/common/tools/json_service.h"
#include "game/common/utilities/geometry/math_utility.h"
#include "game/common/utilities/geometry/screen_markers.h"
#include "game/common/utilities/geometry/screen_rects.h"
#include "game/common/utilities/serializable_values.h"
#include "support/frames.h"
#include "support/matchers.h"

namespace Game {
namespace {

using Engine::Bounds;
using Engine::Node;
using Engine::Vec2;
using Engine::Vec3;
using Testing::IsNear;

// Sample record for the JSON checks; the preset tag 9 shows whether reading replaces a default
// list or appends to it.
struct Placed {
    std::optional<std::string> note;
    glm::ivec2 cell{};
    std::vector<int> tags{9};
    BoundsSerializable area;
};
// The order of names here is the order of keys in the expected JSON.
BOOST_DESCRIBE_STRUCT(Placed, (), (note, cell, tags, area))

Engine::Camera& CameraInFront() {
    // At z -10 the camera has objects at z 0 in front of it and those at z -20 behind it.
    Node& node = Node::Create("Camera");
    node.SetLocalPosition({0, 0, -10});
    return node.Add<Engine::Camera>();
}

TEST(Tools, JsonHashesAndCurves) {
    const JsonService json;
    // An unset optional is left out entirely, while other fields are written even at their
    // defaults.
    EXPECT_EQ(json.Serialize(Placed{.cell = {3, -4}}),
              R"({"cell":[3,-4],"tags":[9],"area":{"center":{"x":0.0,"y":0.0},"size":{"x":0.0,"y":0.0}}})");
    // Surplus array entries are ignored, so the cell takes 1 and 2, but a cell with too few
    // entries throws, as does malformed text.
    const auto read = json.Deserialize<Placed>(R"({"cell":[1,2,3],"tags":[1]})");
    EXPECT_EQ(read.cell, glm::ivec2(1, 2));
    EXPECT_EQ(read.tags, std::vector{1});
    EXPECT_THROW(json.Deserialize<Placed>(R"({"cell":[5]})"), std::invalid_argument);
    EXPECT_THROW(json.Deserialize<Placed>("{oops"), std::invalid_argument);

    EXPECT_THAT(HashService::Hash(""), testing::StartsWith("e3b0c442"));
    EXPECT_THROW(HashService::Hash(HashType(7), ""), std::invalid_argument);
    // Time is not clamped here: 10 * 1.5 * 1.5 = 22.5. Spring does stop at its end value when time
    // passes 1.
    EXPECT_FLOAT_EQ(Easing::EaseInQuad(0, 10, 1.5f), 22.5f);
    EXPECT_NEAR(Easing::EaseOutElastic(0, 1, 0.1f), 1.25f, 1e-4);
    EXPECT_FLOAT_EQ(Easing::Spring(2, 5, 3), 5);
}

TEST(TransformUtility, WorldBoundsReachEveryDescendantAndUnscaledOnesOneLevel) {
    Node& root = Node::Create("Root");
    root.SetLocalPosition(100, 0);
    // Without any mesh bounds the result is a zero-sized box at the node's position.
    EXPECT_EQ(TransformUtility::CalculateBounds(root), (Bounds{Vec3(100, 0, 0)}));

    Node& child = root.AddChild("Child");
    child.Add<MeshBounds>(Bounds{Vec3(0), Vec3(4, 2, 0)});
    child.SetLocalAngle(90);
    child.AddChild("Grandchild").Add<MeshBounds>(Bounds{Vec3(10, 0, 0), Vec3(2, 2, 0)});
    // The quarter turn makes the child 2 wide and 4 tall, y -2 to 2, and carries the grandchild's
    // box to y 9 to 11, so the union is 13 tall. The unscaled variant ignores the turn and the
    // grandchild.
    EXPECT_THAT(TransformUtility::CalculateBounds(root).size, IsNear(Vec3(2, 13, 0)));
    EXPECT_THAT(TransformUtility::CalculateUnscaledBounds(root, true).size, IsNear(Vec3(4, 2, 0)));
    EXPECT_EQ(TransformUtility::CalculateAllTransBound(root).size(), 2u);
}

TEST(TransformUtility, ABoxIsCutToTheScreenUntilFourCornersAreOff) {
    const Engine::Camera& camera = CameraInFront();
    Node& diamond = Node::Create("Diamond");
    diamond.SetLocalAngle(45);
    // A side of 100 * sqrt(2), turned by 45 degrees, reaches exactly 100 from the centre to each
    // corner.
    const Bounds box{Vec3(0), Vec3(100 * std::sqrt(2.0f), 100 * std::sqrt(2.0f), 0)};

    diamond.SetLocalPosition(500, 0);
    const auto cut = TransformUtility::CalculateScreenRectFromBound(diamond, &camera, box);
    EXPECT_FALSE(cut.outOfScreen);
    // Centred at x 500, the diamond spans 400 to 600, or 940 to 1140 in pixels, and is cut at the
    // right edge, 1080.
    EXPECT_THAT(cut.rect.Min(), IsNear(Vec2(940, 860)));
    EXPECT_THAT(cut.rect.Max(), IsNear(Vec2(1080, 1060)));

    diamond.SetLocalPosition(560, 0);
    // At 560 the left corner is still visible at 460, yet the box already counts as off screen.
    EXPECT_TRUE(TransformUtility::CalculateCombineScreenRect({{diamond, box}}, &camera).outOfScreen);
    EXPECT_EQ(TransformUtility::BoundsToScreenRect(&camera, std::array{Bounds{Vec3(0, 0, -20), Vec3(2)}}, true),
              Engine::Rect());
    EXPECT_TRUE(ScreenUtility::IsPositionOffScreen({-540, 0}));
}

TEST(MathUtility, MarkersStayInsideTheirFrame) {
    const Engine::Camera& camera = CameraInFront();
    const auto& canvas = Node::Create("Canvas").Add<Engine::Canvas>();
    Testing::RunFrames();
    // A factor of 0.5 gives a frame reaching 270 sideways and 480 up. The last target is behind
    // the camera, so its direction is mirrored to (-540, -100) and then scaled by half to meet the
    // frame's side.
    const std::tuple<Vec3, Vec3, bool> cases[] = {{{100, 50, 0}, {100, 50, 0}, false},
                                                  {{0, 5000, 0}, {0, 480, 0}, true},
                                                  {{540, 100, -20}, {-270, -50, 0}, true}};
    for (const auto& [target, marker, outside] : cases) {
        const auto place = MathUtility::CalculateOutOfScreenPosition(target, &camera, &canvas, 0.5f).value();
        EXPECT_THAT(place.targetLocation, IsNear(marker));
        EXPECT_EQ(place.outOfScreen, outside);
    }
    // The point is the rectangle's centre, 2 from top and bottom but 5 from the sides; the tie
    // goes to the edge at y 0.
    EXPECT_EQ(MathUtility::CalculateEdgeIntercept({5, 2}, {0, 0, 10, 4}), Vec2(5, 0));
}

TEST(MathUtility, ScatteredPointsKeepTheirDistance) {
    const std::vector<Vec2> points = MathUtility::GetPointsInCirce(10, 2);
    EXPECT_GT(points.size(), 20u);
    for (size_t i = 0; i < points.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            // Each pair is compared once, with a little slack below the spacing of 2 for float
            // rounding.
            ASSERT_GT(glm::distance(points[i], points[j]), 1.999f);
        }
    }
    EXPECT_TRUE(MathUtility::GetPointsInRegion(5, {4, 4}).empty());
    // Only the last weight is above zero, so the random choice has a single possible result.
    EXPECT_EQ(MathUtility::RandomChoiceFollowingDistribution(std::array{0.0f, 0.0f, 5.0f}), 2);
}

}  // namespace
}  // namespace Game
