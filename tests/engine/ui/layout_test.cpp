/*
 * Arranges small trees with row, column and grid groups and with size fitters, then compares where
 * the children end up. Frame turns a node's placement into left, top, width and height within its
 * parent, and Is matches those four numbers with a small tolerance. Some tests call
 * Layout::Rebuild to lay out one branch at once. The others run frames, which also tests when the
 * layout decides to work again.
 */
#include "canvas_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace Engine {
namespace {

using namespace Testing;
using LayoutTest = CanvasFixture;

// From the parent's top left corner, with y running down.
std::array<float, 4> Frame(const Node& node) {
    const Rect parent = node.Parent()->LocalRect();
    // The local position is that of the pivot, and adding the rectangle's minimum gives the lower
    // left corner, so the result doesn't depend on the pivot.
    const Vec2 min = Vec2(node.LocalPosition()) + node.LocalRect().Min();
    // Flips y: the distance from the parent's top to the child's top. In a parent 200 high with
    // its top at 100, a child 50 high whose foot is at -95 has its top at 100 + 95 - 50 = 145.
    return {min.x - parent.x, parent.Max().y - min.y - node.Size().y, node.Size().x, node.Size().y};
}

auto Is(float left, float top, float width, float height) {
    return ::testing::Pointwise(::testing::FloatNear(0.01f), std::array{left, top, width, height});
}

TEST_F(LayoutTest, ARowAlignsItsActiveChildrenWhateverTheirPivots) {
    Node& row = Box(root, "Row", {500, 200});
    auto& group = row.Add<HorizontalLayoutGroup>(20);
    group.padding = {.right = 10, .bottom = 5};
    group.childAlignment = Alignment::LowerRight;
    Node& first = Box(row, "First", {100, 50});
    first.SetPivot({1, 0});
    Box(row, "Off", Vec2(70)).SetActive(false);
    Box(row, "Badge", Vec2(70)).Add<LayoutElement>().ignoreLayout = true;
    Node& last = Box(row, "Last", {60, 80});

    Layout::Rebuild(row);
    // Laid out from the lower right. "Last" starts at 500 - 10 - 60 = 430, and "First" at 430 - 20
    // - 100 = 310. Their tops are 200 - 5 - 80 = 115 and 200 - 5 - 50 = 145. The inactive child
    // and the one that ignores the layout take neither room nor spacing.
    EXPECT_THAT(Frame(first), Is(310, 145, 100, 50));
    EXPECT_THAT(Frame(last), Is(430, 115, 60, 80));
}

TEST_F(LayoutTest, RoomGoesToMinimumThenPreferredThenFlexibleSizes) {
    Node& row = Box(root, "Row", Vec2(0));
    row.Add<HorizontalLayoutGroup>().controlChildWidth = true;
    auto& fixed = row.AddChild("Fixed").Add<LayoutElement>();
    fixed.minSize.x = 100;
    fixed.preferredSize.x = 200;
    auto& flexible = row.AddChild("Flexible").Add<LayoutElement>();
    flexible.preferredSize.x = 100;
    flexible.flexibleSize.x = 1;

    // Row width, then the two expected widths. At 50 the minimum of 100 holds and overflows the
    // row. At 200, half of the way from the minimum total of 100 to the preferred total of 300 is
    // covered, so each child gets half of its own way: 150 and 50. At 500 the 200 left over go to
    // the flexible child.
    for (const Vec3 each : {Vec3(50, 100, 0), Vec3(200, 150, 50), Vec3(500, 200, 300)}) {
        row.SetSizeDelta({each[0], 0});
        RunFrames();
        EXPECT_THAT(Frame(fixed.GetNode()), Is(0, 0, each[1], 0));
        EXPECT_THAT(Frame(flexible.GetNode()), Is(each[1], 0, each[2], 0));
    }
}

TEST_F(LayoutTest, NestedFittersAndWrappedTextSettleInOnePass) {
    Node& column = Box(root, "Column", {300, 0});
    auto& group = column.Add<VerticalLayoutGroup>(10);
    // The text must get its width from the column before its wrapped height can be known, and the
    // column's own height depends on that in turn.
    group.controlChildWidth = true;
    column.Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    auto& label = column.AddChild("Text").Add<Label>("Words enough to need several lines", TextStyle{.wrap = true});
    label.GetNode().Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    Node& grid = column.AddChild("Grid");
    grid.Add<GridLayoutGroup>().cellSize = {150, 40};
    grid.Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        grid.AddChild("Cell");
    }

    Layout::Rebuild(column);
    const float textHeight = label.GetNode().Size().y;
    EXPECT_GT(textHeight, 2 * label.Style().size);
    // Two cells of 150 fit in 300, so three cells make two rows of 40, and the third starts the
    // second row.
    EXPECT_THAT(Frame(grid), Is(0, textHeight + 10, 300, 80));
    EXPECT_THAT(Frame(grid.Child(2)), Is(0, 40, 150, 40));
    EXPECT_FLOAT_EQ(column.Size().y, textHeight + 90);
}

TEST_F(LayoutTest, AMovedChildStaysUntilItIsShownAnew) {
    Node& row = Box(root, "Row", Vec2(100));
    row.Add<HorizontalLayoutGroup>();
    Node& child = Box(row, "Child", Vec2(100));
    RunFrames();
    // Moving a child doesn't by itself make the row lay out again. Switching it off and on does,
    // and that puts it back at the left edge.
    child.SetLocalPosition(30, 0);
    RunFrames();
    EXPECT_THAT(Frame(child), Is(30, 0, 100, 100));

    child.SetActive(false);
    child.SetActive(true);
    RunFrames();
    EXPECT_THAT(Frame(child), Is(0, 0, 100, 100));
}

TEST_F(LayoutTest, AKeptPassTakesInFittersThatComeAndOrdersThemAnewWhenTheTreeChanges) {
    // Made first, so that among equals it is fitted last.
    Node& inner = Box(root, "Inner", {100, 0});
    inner.Add<VerticalLayoutGroup>();
    inner.Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    Node& tall = Box(inner, "Tall", {100, 70});
    Node& column = Box(root, "Column", {100, 0});
    column.Add<VerticalLayoutGroup>();
    column.Add<ContentSizeFitter>(FitMode::Unconstrained, FitMode::PreferredSize);
    RunFrames();
    EXPECT_FLOAT_EQ(inner.Size().y, 70);

    // Deeper now, so fitted before the column in the same frame.
    inner.SetParent(&column, Keep::Local);
    // If the column were fitted before the inner group, it would take the old height of 70.
    tall.SetSizeDelta({100, 50});
    RunFrames();
    EXPECT_FLOAT_EQ(column.Size().y, 50);

    // Joins a tree that has already been laid out. The group has no spacing, so the column grows
    // by exactly the text's height.
    Node& text = column.AddChild("Text");
    text.Add<Label>("Late");
    text.Add<ContentSizeFitter>(FitMode::PreferredSize, FitMode::PreferredSize);
    RunFrames();
    EXPECT_GT(text.Size().y, 0);
    EXPECT_FLOAT_EQ(column.Size().y, 50 + text.Size().y);
}

}  // namespace
}  // namespace Engine
