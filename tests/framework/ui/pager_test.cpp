#include <algorithm>
#include <functional>
#include <ranges>

#include <gmock/gmock.h>

#include "engine/scene/prefab.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/label.h"
#include "engine/ui/visible_texts.h"
#include "framework/ui/scroll/horizontal_snap_scroll_view.h"
#include "framework/ui/scroll/optimized_horizontal_scroll_view.h"
#include "framework/ui/scroll/optimized_scroll_item.h"
#include "framework/ui/scroll/optimized_scroll_view.h"
#include "framework/ui/scroll/optimized_vertical_scroll_view.h"

namespace Quendel {
namespace {

using namespace Engine;
using namespace Testing;
using ::testing::ElementsAre;

class Page : public SnapScrollItem {
public:
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

class PagerTest : public CanvasFixture {
protected:
    // Pages as wide as the viewport, the middle one shown first.
    HorizontalSnapScrollView& MakePager(float width, int pages, int start = 1) {
        Node& viewport = Box(root, "Viewport", {width, 600});
        auto& pager = HorizontalSnapScrollView::Build(viewport);
        pager.m_StartIndex = start;
        for (int i = 0; i < pages; ++i) {
            Node& node = Box(pager.Content(), "Page", {100, 600});
            auto& page = node.Add<Page>();
            page.m_Main = Box(node, "Main", {100, 100});
        }
        pager.onScrollStart.Add([this] { ++starts; });
        pager.onScrollEnd.Add([this] { ++ends; });
        RunFrames(2);
        return pager;
    }

    static float XOf(HorizontalSnapScrollView& pager) { return pager.Content().AnchoredPosition().x; }

    // The content's place when a page is centred.
    static float RestingX(HorizontalSnapScrollView& pager, int index) {
        const int focused = pager.FocusedItemIndex();
        pager.MoveToItem(index, true);
        const float x = XOf(pager);
        pager.MoveToItem(focused, true);
        return x;
    }

    static std::vector<bool> Shown(const HorizontalSnapScrollView& pager) {
        std::vector<bool> shown;
        for (const auto& page : pager.Items())
            shown.push_back(page->Showing());
        return shown;
    }

    // Grabs the content, puts it at `x`, holds still and lets go, as a mouse usually does.
    static void HoldAtAndRelease(HorizontalSnapScrollView& pager, float x, float direction) {
        DragAndHold(kMiddle, kMiddle + Vec2(direction * 60, 0), 6);
        pager.Content().SetAnchoredPosition({x, pager.Content().AnchoredPosition().y});
        RunFrames(5);
        SendPointer(PointerPhase::Up, kMiddle + Vec2(direction * 60, 0));
        RunSeconds(1.5);
    }

    int starts = 0;
    int ends = 0;
};

TEST_F(PagerTest, AReleaseHeldStillSnapsToTheNearestPageOrOnPastTheReactionDistance) {
    struct Case {
        float past;  // beyond the middle page, in the direction of the drag
        float direction;
        int page;
    };
    for (const auto [past, direction, page] :
         {Case{20, -1, 1}, {60, -1, 2}, {300, -1, 2}, {20, 1, 1}, {60, 1, 0}, {600, 1, 0}}) {
        auto& pager = MakePager(1000, 3);
        EXPECT_FLOAT_EQ(pager.m_MinScrollReaction, 50);
        const float middle = XOf(pager);
        HoldAtAndRelease(pager, middle + direction * past, direction);

        EXPECT_EQ(pager.FocusedItemIndex(), page) << past << " " << direction;
        EXPECT_EQ(XOf(pager), RestingX(pager, page)) << "lands exactly";
        EXPECT_FALSE(pager.IsSnapping());
        std::vector<bool> expected(3, false);
        expected[size_t(page)] = true;
        EXPECT_EQ(Shown(pager), expected);
        pager.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(PagerTest, AFlickCoastsOnAndSnapsOnlyOnceTheContentHasSlowed) {
    auto& pager = MakePager(1000, 6, 1);
    const float released = [&] {
        DragAndHold(kMiddle, kMiddle - Vec2(300, 0), 6);
        SendPointer(PointerPhase::Up, kMiddle - Vec2(300, 0));
        return XOf(pager);
    }();

    // Frame by frame until the snap takes over: the content goes on the way it was thrown, slowing down.
    std::vector<float> steps;
    for (float last = released; !pager.IsSnapping() && steps.size() < 300; last = XOf(pager)) {
        RunFrames();
        steps.push_back(last - XOf(pager));
    }
    ASSERT_TRUE(pager.IsSnapping());
    ASSERT_GT(steps.size(), 10u) << "snapped at the release";
    EXPECT_LT(XOf(pager), released - 300);
    EXPECT_GT(steps.front(), pager.m_SpringThreshold);
    // The last step before the snap began was the one at or below the threshold.
    EXPECT_LE(steps[steps.size() - 2], pager.m_SpringThreshold);
    EXPECT_TRUE(std::ranges::is_sorted(steps | std::views::take(steps.size() - 1), std::greater<>()));

    RunSeconds(1.5);
    EXPECT_GE(pager.FocusedItemIndex(), 3) << "a flick carries the content past the next page";
    EXPECT_EQ(XOf(pager), RestingX(pager, pager.FocusedItemIndex()));
}

TEST_F(PagerTest, AMoveThatNeedsNoTimeStillShowsOnlyTheFocusedPage) {
    auto& pager = MakePager(1000, 3);
    const float last = RestingX(pager, 2);
    HoldAtAndRelease(pager, last, -1);
    EXPECT_EQ(pager.FocusedItemIndex(), 2);
    EXPECT_EQ(Shown(pager), (std::vector{false, false, true}));

    // The move that follows starts from the page where the last one ended.
    pager.MoveToItem(0, false);
    RunSeconds(1.2);
    EXPECT_EQ(Shown(pager), (std::vector{true, false, false}));
    EXPECT_EQ(XOf(pager), RestingX(pager, 0));
}

TEST_F(PagerTest, ACodeMoveTakesItsTimeFromTheDistanceWithinTheBounds) {
    // At 15 units a frame, 300 units would take a third of a second and 1200 units more than one.
    for (const auto [width, seconds] : {std::pair{300.0f, 0.5}, {1200.0f, 1.0}}) {
        auto& pager = MakePager(width, 3);
        starts = ends = 0;
        pager.MoveToItem(2, false);
        RunSeconds(seconds - 0.1);
        EXPECT_TRUE(pager.IsSnapping()) << width;
        EXPECT_EQ(starts, 1);
        EXPECT_EQ(ends, 0);
        RunSeconds(0.2);
        EXPECT_FALSE(pager.IsSnapping()) << width;
        EXPECT_EQ(ends, 1);
        pager.GetNode().Destroy();
        RunFrames();
    }
}

TEST_F(PagerTest, AnImmediateMoveEndsWithoutStartingAndEveryMovedPageRefreshesOnce) {
    auto& pager = MakePager(1000, 3);
    starts = ends = 0;
    pager.MoveToItem(0, true);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Shown(pager), (std::vector{true, false, false}));

    pager.MoveToItem(1, false);
    RunSeconds(1.2);
    // Pages whose nodes are active refresh on the frame after the move starts, and once only.
    for (const auto& page : pager.Items())
        EXPECT_EQ(static_cast<Page&>(*page).refreshes, 1);
}

TEST_F(PagerTest, APageShowsNothingPastItsEdgesWhileItsNeighbourSlidesIn) {
    auto& pager = MakePager(1000, 3);
    Node& main = *pager.Items()[1]->m_Main;
    main.AddChild("Inside").Add<Label>("Inside");
    // Over the page on its left, which comes into view as the content is dragged to the right.
    main.AddChild("Overhang").SetAnchoredPosition({-700, 0});
    main.FindChild("Overhang")->Add<Label>("Overhang");

    DragAndHold(kMiddle, kMiddle + Vec2(400, 0), 6);
    RunFrames(2);
    EXPECT_EQ(Shown(pager), (std::vector{true, true, false}));
    EXPECT_THAT(VisibleTexts(), ElementsAre("Inside"));
    SendPointer(PointerPhase::Up, kMiddle + Vec2(400, 0));
    RunSeconds(1.5);
}

TEST_F(PagerTest, WithoutPagesDragsAndMovesDoNothing) {
    auto& pager = MakePager(1000, 0);
    Drag(kMiddle, kMiddle - Vec2(300, 0));
    RunSeconds(1);
    pager.MoveToItem(0, false);
    EXPECT_EQ(pager.FocusedItem(), nullptr);
    EXPECT_EQ(pager.FocusedItemIndex(), -1);
    EXPECT_EQ(ends, 0);
}

class Cell : public OptimizedScrollItem {
public:
    static void Build(Node& root) {
        root.SetSizeDelta({90, 200});
        root.Add<Cell>();
    }

protected:
    void OnUpdateContent() override {}
};

class RecyclingListTest : public CanvasFixture {
protected:
    struct Scrolled {
        Node& mask;
        ScrollView& scroll;
        Node& container;
        Scrollbar& bar;
    };
    // A row that scrolls sideways in a 450 x 200 mask, with a scrollbar.
    Scrolled Row() {
        Node& mask = Box(root, "Mask", {450, 200});
        auto& scroll = mask.Add<ScrollView>();
        Node& container = Box(mask, "Container", {450, 200});
        scroll.SetContent(container);
        scroll.vertical = false;
        auto& bar = root.AddChild("Bar").Add<Scrollbar>();
        scroll.SetScrollbar(kHorizontal, &bar);
        return {mask, scroll, container, bar};
    }
    // The entries that the list shows a cell for, in order.
    template <class List>
    static std::vector<int> Shown(List& list) {
        std::vector<int> shown;
        for (const auto& cell : list.GetListItem()) {
            if (cell->GetNode().IsActive()) shown.push_back(cell->Index());
        }
        std::ranges::sort(shown);
        return shown;
    }
    static Rect Bounds(const Node& node) {
        const auto corners = node.WorldCorners();
        return Rect::FromMinMax(corners[0], corners[2]);
    }
};

TEST_F(RecyclingListTest, ARowKeepsCellsForWhatIsInViewAndJumpsBackToTheStart) {
    auto [mask, scroll, container, bar] = Row();

    auto& list = mask.Add<OptimizedScrollView>();
    list.scrollView = scroll;
    list.mask = mask;
    list.container = container;
    list.itemTemplate = Prototype<Cell>();
    list.spacing = 10;
    list.total = 100;
    RunFrames(2);

    const std::vector start{0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Shown(list), start);
    list.ScrollBarChanged(0.5f);
    EXPECT_EQ(Shown(list).front(), 46);
    // The very start is a position like any other.
    list.ScrollBarChanged(0);
    EXPECT_EQ(Shown(list), start);
    list.ScrollBarChanged(1.5f);
    EXPECT_EQ(Shown(list).back(), 99);
}

// A grid's window runs a share of the list ahead of the scroll position, which in a short grid is less than the rows
// it has scrolled past: the window must still reach the row at the foot of the view.
TEST_F(RecyclingListTest, AGridKeepsACellForEveryEntryInViewWhereverItIsScrolled) {
    Node& mask = Box(root, "Mask", {450, 500});
    auto& scroll = mask.Add<ScrollView>();
    Node& container = Box(mask, "Container", {450, 200});
    scroll.SetContent(container);
    scroll.horizontal = false;
    auto& list = mask.Add<OptimizedVerticalScrollView>();
    list.scrollView = scroll;
    list.container = container;
    list.itemTemplate = Prototype<Cell>();
    list.spacing = 10;
    RunFrames(2);
    // Stands where an entry belongs, to tell whether the view shows it.
    Node& probe = Box(container, "Probe", {90, 200});

    for (const auto [total, columns] : {std::pair{15, 2}, {34, 3}, {40, 1}}) {
        list.totalCellOnRow = columns;
        list.Init(total, true);
        for (int step = 0; step <= 20; ++step) {
            scroll.SetNormalizedPosition(kVertical, float(step) / 20);
            RunFrames();
            const std::vector<int> shown = Shown(list);
            EXPECT_EQ(std::ranges::adjacent_find(shown), shown.end()) << total << " at " << step;
            const Rect view = Bounds(mask);
            for (int index = 0; index < total; ++index) {
                list.MoveItemByIndex(probe, index);
                const Rect place = Bounds(probe);
                // A row that only touches an edge of the view is not in it.
                if (place.Min().y > view.Max().y - 0.5f || place.Max().y < view.Min().y + 0.5f) continue;
                EXPECT_TRUE(std::ranges::binary_search(shown, index)) << total << " at " << step << ": " << index;
            }
        }
    }
}

// The window of a row with end pieces is worked out from a share of the scrollbar that the pieces only approximate.
TEST_F(RecyclingListTest, ARowWithEndPiecesKeepsACellForEveryEntryInView) {
    auto [mask, scroll, container, bar] = Row();
    auto& list = mask.Add<OptimizedHorizontalScrollView>();
    list.scrollView = scroll;
    list.viewRect = mask;
    list.container = container;
    list.itemTemplate = Prototype<Cell>();
    list.borderLeft = Box(container, "Left", {150, 200});
    list.borderRight = Box(container, "Right", {60, 200});
    RunFrames(2);
    Node& probe = Box(container, "Probe", {90, 200});

    for (const auto [total, right] : {std::pair{13, 60.0f}, {8, 100.0f}}) {
        list.borderRight->SetSize({right, 200});
        list.Init(total, true);
        for (int step = 0; step <= 20; ++step) {
            bar.SetValue(float(step) / 20);
            RunFrames();
            const std::vector<int> shown = Shown(list);
            const Rect view = Bounds(mask);
            for (int index = 0; index < total; ++index) {
                list.MoveItemByIndex(probe, index);
                const Rect place = Bounds(probe);
                // An entry that only touches an edge of the view is not in it.
                if (place.Min().x > view.Max().x - 0.5f || place.Max().x < view.Min().x + 0.5f) continue;
                EXPECT_TRUE(std::ranges::binary_search(shown, index)) << total << " at " << step << ": " << index;
            }
        }
    }
}

}  // namespace
}  // namespace Quendel
