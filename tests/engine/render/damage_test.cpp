#include "engine/render/damage.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr glm::ivec2 kSize{1000, 1000};

Region Of(std::initializer_list<Rect> rects) {
    Region region;
    for (const Rect& rect : rects) {
        region.Add(rect);
    }
    return region;
}

TEST(DamageTest, ASurfaceIsPaintedWhereThisFrameAndTheFramesShownSinceItsOwnChanged) {
    Damage damage;
    const Rect corner{0, 0, 10, 10};
    const Rect middle{400, 400, 10, 10};
    const Rect top{800, 800, 10, 10};
    const auto paint = [&](const Region& changed, int age) { return damage.Draw(changed, age, false, kSize).paint; };

    EXPECT_TRUE(paint(Of({corner}), 0).IsEverywhere()) << "of unknown age, it is painted whole";
    EXPECT_EQ(damage.Shown(), Of({corner}));
    EXPECT_EQ(paint(Of({corner}), 1), Of({corner}));
    EXPECT_EQ(damage.Shown(), Of({corner}));
    // Holding the frame before the last one, it lacks the last one's change too, which stays a rectangle of its own.
    EXPECT_EQ(paint(Of({top}), 2), Of({top, corner}));
    EXPECT_EQ(damage.Shown(), Of({top}));

    // A frame drawn and not yet shown is what the surface holds, whatever age it gives; both are shown at once.
    EXPECT_EQ(paint(Of({middle}), 1), Of({middle}));
    EXPECT_EQ(paint(Of({corner}), 3), Of({corner}));
    EXPECT_EQ(damage.Shown(), Of({middle, corner}));

    // Older than the frames that are remembered, or after a frame that changed everywhere, it is painted whole.
    EXPECT_TRUE(paint(Of({corner}), int(Damage::kFramesKept) + 2).IsEverywhere());
    damage.Shown();
    EXPECT_EQ(paint(Of({corner}), int(Damage::kFramesKept) + 1).Rects().size(), 3u);
    damage.Shown();
    EXPECT_TRUE(paint(Region::Everywhere(), 1).IsEverywhere());
    EXPECT_TRUE(damage.Shown().IsEverywhere());
    EXPECT_TRUE(paint(Of({corner}), 2).IsEverywhere());
    damage.Shown();

    // A frame that changed everywhere is not to last; a surface that then does not hold it, though it was drawn since
    // the last was shown, has the next painted whole, and that one is to last.
    EXPECT_FALSE(damage.Draw(Region::Everywhere(), 1, false, kSize).lasting);
    const Damage::Plan next = damage.Draw(Of({corner}), 0, false, kSize);
    EXPECT_TRUE(next.paint.IsEverywhere());
    EXPECT_TRUE(next.lasting);
    damage.Shown();

    // Nothing changed: nothing is painted, and nothing needs showing.
    EXPECT_TRUE(paint({}, 1).IsEmpty());
    EXPECT_TRUE(damage.Shown().IsEmpty());
}

TEST(DamageTest, OutlinesShowWhatEachFramePaintsAndArePaintedOverByTheNext) {
    Damage damage;
    const Rect a{0, 0, 10, 10};
    const Rect b{800, 800, 10, 10};
    Damage::Plan plan = damage.Draw(Of({a}), 0, true, kSize);
    EXPECT_TRUE(plan.paint.IsEverywhere());
    EXPECT_EQ(plan.outline, Of({{0, 0, 1000, 1000}}));
    damage.Shown();

    plan = damage.Draw(Of({a}), 1, true, kSize);
    EXPECT_EQ(plan.outline, Of({a}));
    EXPECT_EQ(plan.paint, Of({{0, 0, 1000, 1000}})) << "the last frame's outline is painted over";
    EXPECT_EQ(damage.Shown(), plan.paint);

    plan = damage.Draw(Of({b}), 1, true, kSize);
    EXPECT_EQ(plan.outline, Of({b}));
    EXPECT_EQ(plan.paint, Of({b, a}));
    damage.Shown();

    // Where the outlines were drawn is painted once more when they are no longer asked for.
    plan = damage.Draw({}, 1, false, kSize);
    EXPECT_TRUE(plan.outline.IsEmpty());
    EXPECT_EQ(plan.paint, Of({b}));
    damage.Shown();
    EXPECT_TRUE(damage.Draw({}, 1, false, kSize).paint.IsEmpty());
}

}  // namespace
}  // namespace Engine
