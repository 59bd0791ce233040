/*
 * Checks where a FlowLayoutGroup puts its children and what size it measures for them. The fixture
 * builds one box, 130 by 400, whose side padding leaves a working width of 120. A test adds
 * children through Child, rebuilds the layout and compares Frame with Is, both counted from the
 * top left corner. After a change to the group or to a child it rebuilds again before it reads
 * another frame.
 */
#include "sdk/debugger/flow_layout_group.h"

#include "engine/ui/canvas_fixture.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

namespace Nobrin {
namespace {

using Engine::Alignment;
using Engine::Node;
using Engine::Vec2;

class FlowLayout : public Testing::CanvasFixture {
protected:
    FlowLayout() {
        group.padding = {.left = 5, .right = 5, .top = 7, .bottom = 3};
        group.Spacing = 10;
    }

    // The minimum equals the preferred size, so a wide child also raises the minimum width that
    // the group measures. With the default of -1 the child takes no share of spare width.
    Node& Child(Vec2 preferred, float flexibleWidth = -1) {
        Node& child = box.AddChild("Child");
        auto& element = child.Add<Engine::LayoutElement>();
        element.preferredSize = preferred;
        element.minSize = preferred;
        element.flexibleSize.x = flexibleWidth;
        return child;
    }

    // Left and top edges inside the group, and the size.
    static std::array<float, 4> Frame(const Node& node) {
        const Engine::Rect parent = node.Parent()->LocalRect();
        const Vec2 min = Vec2(node.LocalPosition()) + node.LocalRect().Min();
        // Local y grows upwards, so the distance from the top is the parent's upper edge less the
        // child's lower edge and its height.
        return {min.x - parent.x, parent.Max().y - min.y - node.Size().y, node.Size().x, node.Size().y};
    }

    Node& box = Box(root, "Grid", {130, 400});
    FlowLayoutGroup& group = box.Add<FlowLayoutGroup>();
};

auto Is(float left, float top, float width, float height) {
    return ::testing::Pointwise(::testing::FloatNear(0.01f), std::array{left, top, width, height});
}

TEST_F(FlowLayout, WrapsLikeWordsAndMeasuresTheRows) {
    group.childAlignment = Alignment::UpperLeft;
    Node& a = Child({50, 20});
    Node& b = Child({50, 30});
    Node& c = Child({50, 20});
    Node& wide = Child({500, 40});
    Engine::Layout::Rebuild(box);

    // Two children take 50 + 10 + 50 = 110 of the 120; a third would need 170, so it wraps. Its
    // row starts below the taller of the first two, at 7 + 30 + 10 = 47.
    EXPECT_THAT(Frame(a), Is(5, 7, 50, 20));
    EXPECT_THAT(Frame(b), Is(65, 7, 50, 30));
    EXPECT_THAT(Frame(c), Is(5, 47, 50, 20));
    // Shrunk to the working width, alone in its row.
    EXPECT_THAT(Frame(wide), Is(5, 77, 120, 40));

    const Engine::LayoutSizes height = group.Measure(Engine::kVertical);
    EXPECT_FLOAT_EQ(height.preferred, 7 + 30 + 10 + 20 + 10 + 40 + 3);
    EXPECT_FLOAT_EQ(group.Measure(Engine::kHorizontal).min, 500 + 10);

    // Centred by the height of all the rows, and within its row by its own height.
    group.childAlignment = Alignment::MiddleLeft;
    Engine::Layout::Rebuild(box);
    // Rows and padding are 120 high together, so they begin at 200 - 60 = 140. The top padding
    // makes that 147, and the child, 20 high in a row of 30, sits 5 lower, at 152.
    EXPECT_THAT(Frame(a), Is(5, 7 + 200 - 60 + 5, 50, 20));
}

TEST_F(FlowLayout, LowerRightFillsTheBottomRowFirstAndKeepsTheOrder) {
    group.childAlignment = Alignment::LowerRight;
    Node& a = Child({50, 20});
    Node& b = Child({50, 20});
    Node& c = Child({50, 20});
    Engine::Layout::Rebuild(box);

    // The partly filled row is at the top; rows count from the bottom padding.
    EXPECT_THAT(Frame(a), Is(75, 400 - 3 - 20 - 10 - 20, 50, 20));
    // The last child ends at the right padding, 130 - 5 = 125, and so starts at 75; this one
    // starts at 75 - 10 - 50 = 15.
    EXPECT_THAT(Frame(b), Is(15, 400 - 3 - 20, 50, 20));
    EXPECT_THAT(Frame(c), Is(75, 400 - 3 - 20, 50, 20));
}

TEST_F(FlowLayout, FlexibleChildrenShareTheSpareWidthOnlyWhenAsked) {
    group.childAlignment = Alignment::UpperCenter;
    group.ChildForceExpandWidth = true;
    group.ChildForceExpandHeight = true;
    Node& fixed = Child({40, 10});
    Node& flexible = Child({40, 30}, 1);
    Engine::Layout::Rebuild(box);
    EXPECT_THAT(Frame(fixed), Is(5, 7, 40, 30));
    // The row needs 40 + 10 + 40 = 90 of 120, and the spare 30 goes to the one flexible child.
    // Forced height gives both children the row's 30.
    EXPECT_THAT(Frame(flexible), Is(55, 7, 70, 30));

    // No flexible child: the row keeps its widths and stays left, whatever the alignment.
    flexible.Get<Engine::LayoutElement>()->flexibleSize.x = -1;
    Engine::Layout::Rebuild(box);
    EXPECT_THAT(Frame(flexible), Is(55, 7, 40, 30));

    group.ChildForceExpandWidth = false;
    Engine::Layout::Rebuild(box);
    // Without forced width the alignment counts again: half of the spare 30 moves the row 15 to
    // the right.
    EXPECT_THAT(Frame(fixed), Is(5 + 15, 7, 40, 30));
}

TEST_F(FlowLayout, WithNoChildrenOnlyThePaddingIsMeasured) {
    EXPECT_FLOAT_EQ(group.Measure(Engine::kVertical).preferred, 10);
    EXPECT_FLOAT_EQ(group.GetGreatestMinimumChildWidth(), 0);
}

}  // namespace
}  // namespace Nobrin
