/*
 * Lays out small containers with the line, table and circle arrangers and compares each child's
 * place with positions worked out by hand. A test builds a container through the fixture, sets the
 * arranger's public fields, then calls Align, starts an animation or lets a frame pass. Animated
 * tests step time in fractions of a second to catch the state before and after the expected end.
 * Some of them also change the global time scale, which separates arrangers running on game time
 * from the one that ignores it.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/ui/canvas_fixture.h"
#include "framework/ui/layout/horizontal_alignment.h"
#include "framework/ui/layout/table_alignment_ui.h"
#include "framework/ui/layout/ui_circle_arranger.h"
#include "framework/ui/layout/vertical_alignment.h"

namespace Quendel {
namespace {

using namespace Engine;
using namespace Testing;
using Places = std::vector<Vec2>;

class ArrangerTest : public CanvasFixture {
protected:
    // Children start at (500, 500), a place no layout here produces, so a child that was not moved
    // shows up in the comparison.
    Node& Container(int children) {
        Node& container = Box(root, "Container", {10, 10});
        for (int i = 0; i < children; ++i)
            Box(container, "Child", {40, 40}, {500, 500});
        return container;
    }

    static Places AnchoredPlaces(const Node& container) {
        Places places;
        for (const Node* child : container.Children())
            places.push_back(child->AnchoredPosition());
        return places;
    }

    // Used for TableAlignment, whose results are checked in local rather than anchored positions;
    // just x and y are kept.
    static Places LocalPlaces(const Node& container) {
        Places places;
        for (const Node* child : container.Children())
            places.emplace_back(child->LocalPosition());
        return places;
    }
};

TEST_F(ArrangerTest, LinesCentreOnTheOriginAndAColumnSlants) {
    Node& row = Container(3);
    auto& rowArranger = row.Add<HorizontalAlignmentUI>();
    rowArranger.alignmentType = RowArranger::Alignment::Center;
    rowArranger.cellDistance = 100;
    rowArranger.Align();
    // Three cells span two gaps, so the first sits at -(3 - 1) * 100 / 2 = -100.
    EXPECT_EQ(AnchoredPlaces(row), (Places{{-100, 0}, {0, 0}, {100, 0}}));

    Node& column = Container(3);
    auto& columnArranger = column.Add<VerticalAlignmentUI>();
    columnArranger.alignmentType = ColumnArranger::Alignment::Center;
    columnArranger.rowDistance = 100;
    columnArranger.xOffset = 10;
    columnArranger.Align();
    // The slant starts with a full step: the first child is already at x 10, and each later one is
    // another 10 to the right.
    EXPECT_EQ(AnchoredPlaces(column), (Places{{10, -100}, {20, 0}, {30, 100}}));
}

// Each row is aligned by the number of children it really holds. Five children in three columns
// give a full row from -100 to 100 and a row of two at -50 and 50. Two rows 50 apart lie at y 25
// and -25, and reverseY decides whether the first row is the upper one. Left starts each row at x
// 0 and Right ends it there, so a lone last child stands at 0 in both.
TEST_F(ArrangerTest, ATableOfRowsPlacesEachRowOnItsOwnCount) {
    using Layout = TableAlignmentUI::AlignmentHorizontal;
    struct Case {
        Layout layout;
        int children;
        int columns;
        bool reverseY;
        Places places;
    };
    const Case cases[] = {
        {Layout::Center, 5, 3, true, {{-100, 25}, {0, 25}, {100, 25}, {-50, -25}, {50, -25}}},
        {Layout::Center, 5, 3, false, {{-100, -25}, {0, -25}, {100, -25}, {-50, 25}, {50, 25}}},
        {Layout::Left, 4, 3, true, {{0, 25}, {100, 25}, {200, 25}, {0, -25}}},
        {Layout::Right, 4, 3, true, {{-200, 25}, {-100, 25}, {0, 25}, {0, -25}}},
    };
    for (const Case& each : cases) {
        Node& container = Container(each.children);
        auto& table = container.Add<TableAlignmentUI>();
        table.horizontalLayout = each.layout;
        table.maxColumn = each.columns;
        table.columnDistance = 100;
        table.rowDistance = 50;
        table.reverseY = each.reverseY;
        table.Align();
        // The layout and direction are printed because a failure inside the loop would not show
        // which case it came from.
        EXPECT_EQ(AnchoredPlaces(container), each.places) << int(each.layout) << " " << each.reverseY;
    }

    // One child a row, stacked from the middle's top or bottom; a maximum of 0 counts as 1, for good.
    for (const auto& [layout, reverseY, places] :
         {std::tuple{Layout::CenterBot, false, Places{{0, 100}, {0, 200}, {0, 300}}},
          {Layout::CenterTop, true, Places{{0, 0}, {0, -100}, {0, -200}}}}) {
        Node& container = Container(3);
        auto& table = container.Add<TableAlignmentUI>();
        table.horizontalLayout = layout;
        table.rowDistance = 100;
        table.reverseY = reverseY;
        table.Align();
        // The field is not set in this loop, so it is Align that writes the 1 into it.
        EXPECT_EQ(table.maxColumn, 1);
        EXPECT_EQ(AnchoredPlaces(container), places);
    }
}

// Unlike rows, columns are not centred on their own count. With five children in three rows the
// second column holds two, and they begin at y -50 like the first column, not at -25. Bottom ends
// the column at y 0 and Top starts it there.
TEST_F(ArrangerTest, ATableOfColumnsStartsAShortLastColumnLevelWithTheOthers) {
    using Layout = TableAlignmentUI::AlignmentVertical;
    for (const auto& [layout, children, rows, places] :
         {std::tuple{Layout::Center, 5, 3, Places{{-50, -50}, {-50, 0}, {-50, 50}, {50, -50}, {50, 0}}},
          {Layout::Bottom, 3, 3, Places{{0, -100}, {0, -50}, {0, 0}}},
          {Layout::Top, 3, 3, Places{{0, 0}, {0, 50}, {0, 100}}}}) {
        Node& container = Container(children);
        auto& table = container.Add<TableAlignmentUI>();
        table.tableLayoutType = TableLayoutType::Vertical;
        table.verticalLayout = layout;
        table.maxRow = rows;
        table.columnDistance = 100;
        table.rowDistance = 50;
        table.Align();
        EXPECT_EQ(AnchoredPlaces(container), places) << int(layout);
    }
}

TEST_F(ArrangerTest, ATableTakesTheExtentOfItsChildrenAndAlwaysItsOrigin) {
    Node& container = Container(2);
    auto& table = container.Add<TableAlignmentUI>();
    table.horizontalLayout = TableAlignmentUI::AlignmentHorizontal::Right;
    table.maxColumn = 2;
    table.columnDistance = 100;
    table.m_AutoResizeContentX = true;
    table.m_AutoResizeContentY = true;
    table.m_ContentSizeBonus = {10, 0};
    table.Align();
    // Children at x -100 and 0, each 40 across: from -120 to 20, plus the bonus.
    EXPECT_EQ(container.Size(), Vec2(150, 40));

    // A child wholly below the origin: the height still reaches up to it.
    Node& low = Container(1);
    auto& lowTable = low.Add<TableAlignmentUI>();
    lowTable.horizontalLayout = TableAlignmentUI::AlignmentHorizontal::CenterBot;
    lowTable.reverseY = false;
    lowTable.rowDistance = 100;
    lowTable.m_AutoResizeContentY = true;
    lowTable.Align();
    // Where CenterBot begins depends on the number of rows: this single row lies at -100, while
    // three rows with the same distance and direction begin at 100.
    EXPECT_EQ(AnchoredPlaces(low), (Places{{0, -100}}));
    // The child covers y -120 to -80. Counting the origin makes the height 0 - (-120) = 120 rather
    // than 40, and the width stays 10 because just the height is set to resize.
    EXPECT_EQ(low.Size(), Vec2(10, 120));
}

TEST_F(ArrangerTest, ATableAnimationOnGameTimeGivesWayToALaterOne) {
    Node& container = Container(3);
    auto& table = container.Add<TableAlignmentUI>();
    table.maxColumn = 3;
    table.columnDistance = 100;
    int first = 0;
    int second = 0;
    table.AlignByTweener([&] { ++first; });
    RunSeconds(0.1);
    // Starting again replaces the running animation and drops its callback. By the check 0.4
    // seconds have passed since the first start, enough for it to have finished too, so a count of
    // 0 shows that it was stopped.
    table.AlignByTweener([&] { ++second; });
    RunSeconds(0.3);
    EXPECT_EQ((std::pair{first, second}), (std::pair{0, 1}));
    EXPECT_EQ(AnchoredPlaces(container), (Places{{0, 0}, {100, 0}, {200, 0}}));

    Time::SetScale(0);
    table.columnDistance = 50;
    // An empty callback is accepted. With the time scale at 0 a whole second of frames must not
    // move the children.
    table.AlignByTweener({});
    RunSeconds(1);
    EXPECT_EQ(AnchoredPlaces(container)[1], Vec2(100, 0)) << "stands still while the game does";
    Time::SetScale(1);
    // The animation started while time stood still now runs on to its end, without a new call.
    RunSeconds(0.3);
    EXPECT_EQ(AnchoredPlaces(container)[1], Vec2(50, 0));
}

// Align and AlignByTweener do not agree for this component. With the same settings Align ends the
// column at y 0, from -20 up, while the animation starts it there and goes up to 20. Code that
// swaps one call for the other moves the children.
TEST_F(ArrangerTest, TheObjectTableReadsTopTheOtherWayWhenAnimatedAndMovesGroupByGroup) {
    Node& column = Container(3);
    auto& table = column.Add<TableAlignment>();
    table.tableLayoutType = TableLayoutType::Vertical;
    table.maxRow = 3;
    table.rowDistance = 10;
    table.Align();
    EXPECT_EQ(LocalPlaces(column), (Places{{0, -20}, {0, -10}, {0, 0}}));
    table.AlignByTweener({});
    RunSeconds(0.3);
    EXPECT_EQ(LocalPlaces(column), (Places{{0, 0}, {0, 10}, {0, 20}}));

    Node& rows = Container(3);
    auto& rowTable = rows.Add<TableAlignment>();
    rowTable.alignmentType = TableAlignment::AlignmentType::Left;
    rowTable.rowDistance = 100;
    int finished = 0;
    // Each of the three children forms a row of its own, and the rows move in turn. After 0.3
    // seconds the first has arrived while the third still stands at its start. The callback comes
    // once, between 0.7 and 0.8 seconds, when the last row is in place.
    rowTable.AlignByTweener([&] { ++finished; });
    RunSeconds(0.3);
    EXPECT_EQ(LocalPlaces(rows)[0], Vec2(0, -100));
    EXPECT_EQ(LocalPlaces(rows)[2], Vec2(500, 500)) << "the last row waits its turn";
    RunSeconds(0.4);
    EXPECT_EQ(finished, 0);
    RunSeconds(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(LocalPlaces(rows), (Places{{0, -100}, {0, 0}, {0, 100}}));
}

// Each child's angle in degrees and its distance from the centre.
std::vector<Vec2> Polar(const Node& container) {
    std::vector<Vec2> polar;
    for (const Node* child : container.Children()) {
        const Vec2 at = child->AnchoredPosition();
        // Rounding to a tenth of a degree and a whole unit of distance allows exact comparison
        // despite floating-point error. Angles from atan2 lie between -180 and 180, so a child at
        // 225 degrees is reported as -135.
        polar.emplace_back(std::round(std::atan2(at.y, at.x) * kRadToDeg * 10) / 10, std::round(glm::length(at)));
    }
    return polar;
}

TEST_F(ArrangerTest, AFanFillsTheOuterArcFirstAndKeepsItsNeighboursCloseOrSpreadsAFullCircle) {
    Node& eight = Container(8);
    eight.Add<UICircleArranger>();
    Node& two = Container(2);
    two.Add<UICircleArranger>();
    Node& four = Container(4);
    auto& circle = four.Add<UICircleArranger>();
    circle.maxDegree = 0;
    circle.maxDegreeBetween = 0;
    // Nothing asks for a layout here: the arrangers place their children by themselves within one
    // frame.
    RunFrames(1);

    // Five children fill the outer arc from 45 to 135 degrees, 22.5 apart, and the other three go
    // to the inner arc at distance 300. Those would be 45 apart if they filled the same range, but
    // neighbours keep to 30, giving 60, 90 and 120.
    EXPECT_EQ(Polar(eight),
              (std::vector<Vec2>{
                  {45, 500}, {67.5f, 500}, {90, 500}, {112.5f, 500}, {135, 500}, {60, 300}, {90, 300}, {120, 300}}));
    // Two children stay 30 degrees apart around 90 instead of moving out to the ends of the arc.
    EXPECT_EQ(Polar(two), (std::vector<Vec2>{{75, 500}, {105, 500}}));
    // With both limits at 0 the four children share the whole circle, 360 / 4 = 90 degrees apart.
    EXPECT_EQ(Polar(four), (std::vector<Vec2>{{-45, 500}, {45, 500}, {135, 500}, {-135, 500}}));
}

TEST_F(ArrangerTest, ABurstLeavesTheCentreChildByChildAndReportsTheLastArrivalWhateverTheTimeScale) {
    Node& container = Container(3);
    auto& fan = container.Add<UICircleArranger>();
    fan.positionXOverMoveTime = fan.positionYOverMoveTime = fan.scaleOverLifeTime = Curve::Linear();
    RunFrames(1);
    // Time is frozen before the burst starts, so arriving at all proves that it does not run on
    // game time.
    Time::SetScale(0);
    int arrived = 0;
    fan.ArrangeFromCenterWithTween([&] { ++arrived; });
    // Read before any frame runs: the call itself has already put the child in the centre.
    EXPECT_EQ(container.Child(2).AnchoredPosition(), Vec2(0));
    RunSeconds(0.45);
    EXPECT_EQ(arrived, 0);
    RunSeconds(0.05);
    // One report for three children, between 0.45 and 0.5 seconds, so it belongs to the last
    // arrival and not to each child.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(Polar(container), (std::vector<Vec2>{{60, 500}, {90, 500}, {120, 500}}));
    EXPECT_EQ(container.Child(0).LocalScale(), Vec3(1));
    Time::SetScale(1);

    int none = 0;
    Container(0).Add<UICircleArranger>().ArrangeFromCenterWithTween([&] { ++none; });
    // With no children there is no last arrival to wait for, so the callback runs inside the call.
    // Callers waiting for it would otherwise hang.
    EXPECT_EQ(none, 1);
}

}  // namespace
}  // namespace Quendel
