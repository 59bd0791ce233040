/*
 * Builds small trees of nodes, changes them, and compares where they end up with fixed numbers or
 * with a second tree that was treated differently. A node's world matrix is kept between reads, so
 * several tests read it first and then make the change that must put it out of date. The camera
 * and screen tests set the window size, which is shared state, before they check each row of
 * expected values.
 */
#include <cstring>
#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/parallel.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "support/matchers.h"

namespace Engine {
namespace {

using Testing::IsNear;

TEST(Transform, ReparentingKeepsTheWorldPlacementAndSurvivesAZeroScale) {
    Node& shelf = Node::Create("Shelf");
    shelf.SetLocalPosition(10, 0);
    shelf.SetLocalScale(2);
    shelf.SetLocalAngle(90);
    Node& item = shelf.AddChild("Item");
    item.SetLocalPosition(1, 0);
    // The parent scales first, then turns, then moves: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 2).
    EXPECT_THAT(item.Position(), IsNear(Vec3(10, 2, 0)));

    Node& box = Node::Create("Box");
    box.SetLocalScale(4);
    item.SetParent(&box);
    EXPECT_THAT(item.Position(), IsNear(Vec3(10, 2, 0)));
    EXPECT_THAT(item.LocalScale(), IsNear(Vec3(0.5f)));
    EXPECT_THAT(item.LocalEulerAngles(), IsNear(Vec3(0, 0, 90)));

    shelf.SetLocalScale(0);
    // Under a scale of 0 no local position can give the old world place back. Ending at (10, 0, 0)
    // means that the local position became 0, not something infinite that would outlast the zero
    // scale.
    item.SetParent(&shelf);
    shelf.SetLocalScale(1);
    EXPECT_THAT(item.Position(), IsNear(Vec3(10, 0, 0)));
}

TEST(Transform, AnchoredRectanglesFollowTheirParent) {
    Node& page = Node::Create("Page");
    page.SetSize({1000, 2000});
    Node& bar = page.AddChild("Bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    // The bar spans the page's top edge, 20 in from both sides and 100 high. On a page 1000 wide
    // around the origin it reaches from -480 to 480 and from 900 to 1000, so the middle of its
    // right edge is (480, 950).
    bar.SetOffsets({20, -100}, {-20, 0});
    Node& icon = bar.AddChild("Icon");
    icon.SetAnchor({1, 0.5f});
    EXPECT_EQ(icon.Position(), Vec3(480, 950, 0));

    // Only the page changes, after places were read. The bar is now 600 - 40 = 560 wide, from -280
    // to 280: -270 is within it, -290 is not.
    page.SetSize({600, 1000});
    EXPECT_EQ(bar.Size(), Vec2(560, 100));
    EXPECT_EQ(icon.Position(), Vec3(280, 450, 0));
    EXPECT_TRUE(bar.ContainsWorldPoint({-270, 410}));
    EXPECT_FALSE(bar.ContainsWorldPoint({-290, 410}));
}

// A world matrix that is kept and brought up to date after each change is, to the bit, the one worked out afresh.
TEST(Transform, AMatrixKeptAcrossChangesIsTheOneWorkedOutAfresh) {
    using Change = std::function<void(Node & parent, Node & child, Node & other)>;
    const Change moveChild = [](Node&, Node& child, Node&) { child.SetLocalPosition({3.3f, -7.1f, 0.25f}); };
    const Change moveChildAgain = [](Node&, Node& child, Node&) { child.SetLocalPosition(-0.7f, 11.9f); };
    const Change turnChild = [](Node&, Node& child, Node&) { child.SetLocalAngle(33); };
    const Change scaleParent = [](Node& parent, Node&, Node&) { parent.SetLocalScale({1.5f, -0.75f, 2}); };
    const Change turnParent = [](Node& parent, Node&, Node&) { parent.SetLocalAngle(-71); };
    const Change resizeParent = [](Node& parent, Node&, Node&) { parent.SetSize({310, 170}); };
    const Change anchorChild = [](Node&, Node& child, Node&) { child.SetAnchors({0.1f, 0.9f}, {0.4f, 1}); };
    const Change moveToOther = [](Node&, Node& child, Node& other) { child.SetParent(&other, Keep::Local); };
    // Joins two changes into one, with no read between them. The result holds copies, since both
    // parameters are gone when it is called.
    const auto both = [](Change first, Change second) {
        return [=](Node& parent, Node& child, Node& other) {
            first(parent, child, other);
            second(parent, child, other);
        };
    };
    // The matrix is read between the changes of a case, not within one.
    const std::vector<std::vector<Change>> cases = {
        {moveChild, moveChildAgain},
        {both(moveChild, turnChild)},
        {turnChild, moveChild},
        {both(moveChild, scaleParent)},
        {turnParent, moveChildAgain},
        {moveChild, both(resizeParent, moveChildAgain)},
        {anchorChild, resizeParent, moveChild},
        {moveChild, both(moveChildAgain, moveToOther), moveChild},
    };
    const auto build = [](const std::vector<Change>& changes, bool readBetween) {
        Node& parent = Node::Create("Parent");
        parent.SetLocalPosition(40, 25);
        parent.SetLocalAngle(12);
        parent.SetSize({200, 100});
        Node& other = Node::Create("Other");
        other.SetLocalScale({0.5f, 3, 1});
        other.SetLocalAngle(140);
        Node& child = parent.AddChild("Child");
        child.SetLocalScale(1.25f);
        for (const Change& change : changes) {
            // The read is for its effect: it brings the kept matrix up to date, so that the next
            // change has something to make stale.
            if (readBetween) child.WorldMatrix();
            change(parent, child, other);
        }
        // A copy, as the child is destroyed with whichever of the two roots it ended up under.
        const Mat4 world = child.WorldMatrix();
        parent.DestroyNow();
        other.DestroyNow();
        return world;
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Mat4 kept = build(cases[i], true);
        const Mat4 afresh = build(cases[i], false);
        EXPECT_EQ(std::memcmp(&kept, &afresh, sizeof(Mat4)), 0) << "case " << i;
    }
}

// However a node's children came and went, a move of the node, whose matrix was up to date, moves those it has now
// and no others.
TEST(Transform, AMoveTakesAlongTheChildrenThatTheNodeHasNow) {
    struct Tree {
        Node& parent;
        Node& other;
    };
    using Steps = std::function<void(Tree&)>;
    const std::vector<std::pair<const char*, Steps>> cases = {
        {"added", [](Tree& tree) { tree.parent.AddChild("A"); }},
        {"put under it", [](Tree& tree) { tree.other.AddChild("A").SetParent(&tree.parent); }},
        {"the last of two destroyed",
         [](Tree& tree) {
             tree.parent.AddChild("A");
             tree.parent.AddChild("B").DestroyNow();
         }},
        {"the first of two destroyed",
         [](Tree& tree) {
             Node& first = tree.parent.AddChild("A");
             tree.parent.AddChild("B");
             first.DestroyNow();
         }},
        {"gone and back",
         [](Tree& tree) {
             Node& child = tree.parent.AddChild("A");
             child.SetParent(&tree.other);
             child.SetParent(&tree.parent);
         }},
        {"the only one destroyed, then another added",
         [](Tree& tree) {
             tree.parent.AddChild("A").DestroyNow();
             tree.parent.AddChild("B");
         }},
        {"the only one moved away, then another put under it",
         [](Tree& tree) {
             tree.parent.AddChild("A").SetParent(&tree.other);
             tree.other.AddChild("B").SetParent(&tree.parent);
         }},
        {"reordered", [](Tree& tree) { tree.parent.AddChild("B").SetAsFirstSibling(); }},
        {"below one that came back", [](Tree& tree) {
             Node& child = tree.parent.AddChild("A");
             Node& grandchild = child.AddChild("B");
             grandchild.SetParent(&tree.other);
             grandchild.SetParent(&child);
             child.SetParent(&tree.other);
             child.SetParent(&tree.parent);
         }}};
    for (const auto& [name, steps] : cases) {
        Tree tree{Node::Create("Parent"), Node::Create("Other")};
        // Each case starts with a parent that has already lost a child, and with a node under the
        // other root that must stay put.
        tree.parent.AddChild("Gone").SetParent(&tree.other);
        steps(tree);
        std::vector<std::pair<Node*, Vec3>> placed;
        const std::function<void(Node&)> collect = [&](Node& node) {
            // Reading the place also brings the node's matrix up to date before the move below.
            placed.emplace_back(&node, node.Position());
            for (Node* child : node.Children()) {
                collect(*child);
            }
        };
        collect(tree.parent);
        collect(tree.other);
        tree.parent.SetLocalPosition(5, 7);
        for (const auto& [node, was] : placed) {
            EXPECT_EQ(node->HasChildren(), node->ChildCount() > 0) << name << ": " << node->Name();
            // The parent is in the list and moves too, so this counts on IsInside being true of a
            // node and itself. Nothing here is turned or scaled, so all below it shift by just (5,
            // 7).
            const Vec3 moved = node->IsInside(tree.parent) ? was + Vec3(5, 7, 0) : was;
            EXPECT_EQ(node->Position(), moved) << name << ": " << node->Name();
        }
        tree.parent.DestroyNow();
        tree.other.DestroyNow();
    }
}

// Threads that meet the same stale ancestors at once, all of them asking for every leaf, get just the matrices that
// one thread gets, whether only places or whole transforms went stale.
TEST(Transform, MatricesReadOnManyThreadsAtOnceAreThoseReadOnOne) {
    Parallel::SetThreads(8);
    struct Tree {
        std::vector<Node*> chain;
        std::vector<Node*> leaves;
    };
    // Grows a chain of six links, with anchors that tie the size of all but the first to their
    // parent's, and hangs 300 leaves on them in turn, 50 to a link.
    const auto grow = [](const char* name) {
        Tree tree;
        tree.chain.push_back(&Node::Create(name));
        for (int depth = 1; depth < 6; ++depth) {
            Node& link = tree.chain.back()->AddChild("Link");
            link.SetSizeDelta({100.0f + float(depth), 50});
            link.SetAnchors(Vec2(0.25f), Vec2(0.75f));
            tree.chain.push_back(&link);
        }
        for (int i = 0; i < 300; ++i) {
            Node& leaf = tree.chain[size_t(i) % tree.chain.size()]->AddChild("Leaf");
            leaf.SetLocalPosition(float(i), float(i % 7));
            leaf.SetLocalAngle(float(i));
            tree.leaves.push_back(&leaf);
        }
        return tree;
    };
    // Both trees get the same changes, but only the second is read by many threads; the first
    // gives the expected values.
    const Tree alone = grow("Alone");
    const Tree shared = grow("Shared");
    const size_t ranges = 8;
    // One row for each range, sized beforehand, so that threads write only to their own rows and
    // nothing is reallocated.
    std::vector<std::vector<Mat4>> read(ranges, std::vector<Mat4>(shared.leaves.size()));
    for (int round = 0; round < 20; ++round) {
        for (const Tree* tree : {&alone, &shared}) {
            for (size_t depth = 0; depth < tree->chain.size(); ++depth) {
                Node& link = *tree->chain[depth];
                // Which links go stale, and how, varies by round. In round 2, links 0, 2, 3 and 5
                // move and link 2 turns: leaves on links 0 and 1 only change place, those further
                // down turn as well.
                if ((round + int(depth)) % 3 != 0) link.SetLocalPosition(float(round), float(depth));
                if (round % 4 == int(depth) % 4) link.SetLocalAngle(float(round * 10));
                if (round % 5 == 0) link.SetLocalScale(1 + float(depth) / 10);
            }
        }
        Parallel::For(ranges, 1, [&](size_t, size_t begin, size_t) {
            for (size_t i = 0; i < shared.leaves.size(); ++i) {
                // Each range asks for all the leaves but begins 37 after the one before. As 37 is
                // 6 * 6 + 1, that is also another link: range 1 begins at leaf 37, on link 1.
                const size_t leaf = (i + begin * 37) % shared.leaves.size();
                read[begin][leaf] = shared.leaves[leaf]->SharedWorldMatrix();
            }
        });
        for (size_t leaf = 0; leaf < alone.leaves.size(); ++leaf) {
            const Mat4& expected = alone.leaves[leaf]->WorldMatrix();
            for (const std::vector<Mat4>& range : read) {
                ASSERT_EQ(std::memcmp(&range[leaf], &expected, sizeof(Mat4)), 0) << "round " << round;
            }
        }
    }
    Parallel::SetThreads(0);
}

TEST(Camera, ShowsAtLeastItsDesignSizeWithBarsBeyondTheAllowedShapes) {
    auto& camera = Node::Create("Camera").Add<Camera>();
    // The design size here is 1080 by 1920. A narrow window keeps the width: 1080 * 1200 / 540 =
    // 2400 high. A wider one keeps the height: 1920 * 1536 / 2048 = 1440 wide. At 3000 by 1000 the
    // shape stops at 4 to 5, so the view is 1920 * 0.8 = 1536 wide.
    const std::pair<Vec2, Vec2> viewByWindow[] = {
        {{540, 1200}, {1080, 2400}}, {{1536, 2048}, {1440, 1920}}, {{3000, 1000}, {1536, 1920}}};
    for (const auto& [window, view] : viewByWindow) {
        Screen::SetWindowSize(window);
        EXPECT_THAT(camera.View().Size(), IsNear(view));
        EXPECT_THAT(ScreenToWorld(Screen::FromWindow(window / 2.0f)), IsNear(Vec2(0)));
    }
}

// A window of an allowed shape is all viewport; beyond them, the bars share the rest, whole pixels each side.
TEST(Screen, TheViewportFollowsEachSizeOfTheWindow) {
    // At 501 wide the viewport is 1169 high, which leaves 831 pixels: 415 on one side and 416 on
    // the other. The last row returns to the first size, where no bars may remain.
    const std::pair<Vec2, Rect> viewportByWindow[] = {{{540, 1200}, {0, 0, 540, 1200}},
                                                      {{3000, 1000}, {1100, 0, 800, 1000}},
                                                      {{501, 2000}, {0, 415, 501, 1169}},
                                                      {{540, 1200}, {0, 0, 540, 1200}}};
    for (const auto& [window, viewport] : viewportByWindow) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(Screen::Viewport(), viewport) << window.x;
        EXPECT_EQ(Screen::Size(), viewport.Size()) << window.x;
    }
}

TEST(Camera, ItsAnchorPutsTheRoomToSpareOnOneSideOfTheDesignArea) {
    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.GetNode().SetPosition({10, 20, -10});
    camera.designAnchor = {0.5f, 0};
    // Taller: all the extra height is above the design area. Wider: the extra width is shared out.
    const std::pair<Vec2, Rect> viewByWindow[] = {{{540, 1200}, {-530, -940, 1080, 2400}},
                                                  {{1536, 2048}, {-710, -940, 1440, 1920}}};
    // The design area around the camera at (10, 20) begins at (-530, -940). The tall view keeps
    // that corner; the wide one has 1440 - 1080 = 360 to spare, half on each side, so it begins at
    // -530 - 180 = -710.
    for (const auto& [window, view] : viewByWindow) {
        Screen::SetWindowSize(window);
        EXPECT_THAT(camera.View().Min(), IsNear(view.Min()));
        EXPECT_THAT(camera.View().Size(), IsNear(view.Size()));
        EXPECT_THAT(camera.ScreenToWorld(camera.WorldToScreen({3, 4, 0})), IsNear(Vec3(3, 4, 0)));
    }
}

}  // namespace
}  // namespace Engine
