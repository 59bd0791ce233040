/*
 * Tests two flyers that carry a copy of a widget, one along way points and one upwards while it
 * fades. Init makes the copy and puts the flyer at its start while the flyer's node is still off,
 * and switching the node on begins the flight. A flight that ends calls back, drops the copy and
 * switches the node off again. The tests need only nodes under a root and frames that they run
 * themselves.
 */
#include <gmock/gmock.h>

#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "game/home/fx/tween_item_float_up.h"
#include "game/home/fx/tween_item_on_way_points.h"
#include "support/frames.h"

namespace Game {
namespace {

using namespace Testing;
using Engine::Node;
using Engine::Vec3;

Node& Widget(Node& parent) {
    return Engine::Prefab("Badge", [](Node& node) { node.SetSize({50, 50}); }).Instantiate(&parent);
}

// The position is set after the node has its parent, so it is a world position, as in ExpectAt.
Node& Spot(Node& parent, std::string name, Vec3 position) {
    Node& node = parent.AddChild(std::move(name));
    node.SetPosition(position);
    return node;
}

// Leaves z out, and allows a small margin for rounding along the way.
void ExpectAt(const Node& node, Vec3 expected) {
    EXPECT_NEAR(node.Position().x, expected.x, 0.01f);
    EXPECT_NEAR(node.Position().y, expected.y, 0.01f);
}

TEST(WayPointFlyer, FliesEachLegToWhereItsTargetWasWhenTheLegBegan) {
    Node& root = Node::Create("Root");
    Node& start = Spot(root, "Start", {0, 0, 0});
    Node& first = Spot(root, "First", {300, 0, 0});
    Node& second = Spot(root, "Second", {300, 400, 0});
    Node& widget = Widget(root);
    // The original is off, yet the copy must be on after Init. The float-up flyer differs in this:
    // its copy keeps the state of the original.
    widget.SetActive(false);
    Node& flyerNode = root.AddChild("Flyer");
    flyerNode.SetActive(false);
    auto& flyer = flyerNode.Add<TweenItemOnWayPoints>();
    int legsDone = 0;
    int landed = 0;
    // At 60 frames a second each leg takes a little over 0.1 s.
    flyer.wayPoints = {{.target = first, .targetScale = 1.5f, .moveSpeed = 3000, .onCompleted = [&] { ++legsDone; }},
                       {.target = second, .moveSpeed = 4000, .onCompleted = [&] { ++legsDone; }, .delay = 0.3f}};

    // The landing is told after the callbacks of both legs, so the count is already 2 inside this
    // one.
    flyer.Init(widget, start, [&] {
        EXPECT_EQ(legsDone, 2);
        ++landed;
    });
    ASSERT_NE(flyer.Cloned(), nullptr);
    EXPECT_TRUE(flyer.Cloned()->IsActive());
    // The copy sits at the flyer's own origin and moves because the flyer does.
    EXPECT_EQ(flyer.Cloned()->LocalPosition(), Vec3(0));
    flyerNode.SetActive(true);

    RunUntil([&] { return legsDone == 1; }, 1);
    ExpectAt(flyerNode, first.Position());
    EXPECT_NEAR(flyerNode.LocalScale().x, 1.5f, 1e-4f);
    // The second leg has read its target already: a move in its delay is not followed.
    second.SetPosition({-500, 400, 0});
    // Still inside the second leg's delay of 0.3 s, so the flyer must be resting at the first
    // target.
    RunSeconds(0.25);
    ExpectAt(flyerNode, first.Position());

    ASSERT_TRUE(RunUntil([&] { return landed == 1; }, 1));
    // The place the target had when the leg began, not x = -500, where it has been moved since.
    ExpectAt(flyerNode, {300, 400, 0});
    // No target scale keeps the one that the first leg reached.
    EXPECT_NEAR(flyerNode.LocalScale().x, 1.5f, 1e-4f);
    EXPECT_FALSE(flyerNode.IsActive());
    EXPECT_EQ(flyer.Cloned(), nullptr);
    EXPECT_TRUE(flyerNode.Children().empty());
}

TEST(WayPointFlyer, StoppedMidwayItKeepsItsCopyAndTellsNobody) {
    Node& root = Node::Create("Root");
    Node& start = Spot(root, "Start", {0, 0, 0});
    Node& target = Spot(root, "Target", {1000, 0, 0});
    Node& widget = Widget(root);
    Node& flyerNode = root.AddChild("Flyer");
    flyerNode.SetActive(false);
    auto& flyer = flyerNode.Add<TweenItemOnWayPoints>();
    flyer.wayPoints = {{.target = target, .moveSpeed = 1000}};
    int landed = 0;
    flyer.Init(widget, start, [&] { ++landed; });
    flyerNode.SetActive(true);
    // At 1000 units a second this covers about 300 of the 1000. The bound of 100 below leaves room
    // for how the frames fall.
    RunSeconds(0.3);
    flyerNode.SetActive(false);
    const Vec3 stopped = flyerNode.Position();
    EXPECT_GT(stopped.x, 100);
    // Twice as long as the whole flight would take, so a flight that went on unseen would have
    // landed by now.
    RunSeconds(2);
    EXPECT_EQ(flyerNode.Position(), stopped);
    EXPECT_EQ(landed, 0);
    ASSERT_NE(flyer.Cloned(), nullptr);

    // Taken again for another flight, it holds the new copy alone.
    flyer.Init(widget, start, [&] { ++landed; });
    flyerNode.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(flyerNode.Children().size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return landed == 1; }, 3));
    ExpectAt(flyerNode, target.Position());

    // With no way points it stays where it was put, copy and all.
    flyer.wayPoints.clear();
    flyer.Init(widget, start, [&] { ++landed; });
    flyerNode.SetActive(true);
    RunSeconds(1);
    EXPECT_TRUE(flyerNode.IsActive());
    EXPECT_NE(flyer.Cloned(), nullptr);
    // Still 1 from the flight before: an empty route never counts as landed, so a caller waiting
    // for the callback would not get it.
    EXPECT_EQ(landed, 1);
}

TEST(FloatUpFlyer, RisesToItsHeightAsItFadesThenSaysSoBeforeItsCopyGoes) {
    Node& root = Node::Create("Root");
    Node& start = Spot(root, "Start", {40, -100, 0});
    Node& widget = Widget(root);
    widget.SetActive(false);
    Node& flyerNode = root.AddChild("Flyer");
    flyerNode.SetActive(false);
    auto& flyer = flyerNode.Add<TweenItemFloatUp>();
    flyer.m_canvasGroup = flyerNode.Add<Engine::CanvasGroup>();
    // A low value to start from shows that the flight sets its own opacity: one frame in, it must
    // be above 0.9.
    flyer.m_canvasGroup->SetAlpha(0.2f);
    // The move ends at 0.5 s and the fade at 1 s. The look after about 0.6 s falls between them,
    // when the flyer has risen but is not done.
    flyer.m_moveDuration = 0.5f;
    flyer.m_fadeDuration = 1;
    flyer.m_height = 250;
    bool hadCopyAtTheEnd = false;
    int done = 0;
    flyer.Init(widget, start, [&] {
        // Looked at from inside the callback, because the copy is gone by the time RunUntil
        // returns.
        hadCopyAtTheEnd = flyer.Cloned() != nullptr;
        ++done;
    });
    // The copy is as the original is: here switched off.
    ASSERT_NE(flyer.Cloned(), nullptr);
    EXPECT_FALSE(flyer.Cloned()->IsActive());
    ExpectAt(flyerNode, start.Position());

    flyerNode.SetActive(true);
    RunFrames(1);
    EXPECT_GT(flyer.m_canvasGroup->Alpha(), 0.9f);
    RunSeconds(0.6);
    // The height is where it goes, not how far.
    EXPECT_NEAR(flyerNode.LocalPosition().y, 250, 0.01f);
    EXPECT_NEAR(flyerNode.LocalPosition().x, 40, 0.01f);
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(RunUntil([&] { return done == 1; }, 1));
    EXPECT_NEAR(flyer.m_canvasGroup->Alpha(), 0, 1e-4f);
    EXPECT_TRUE(hadCopyAtTheEnd);
    EXPECT_EQ(flyer.Cloned(), nullptr);
    EXPECT_FALSE(flyerNode.IsActive());
}

}  // namespace
}  // namespace Game
