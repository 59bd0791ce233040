#include "engine/render/region.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

std::vector<Rect> RectsOf(const Region& region) {
    return {region.Rects().begin(), region.Rects().end()};
}

bool Holds(const Region& region, Rect rect) {
    return std::ranges::any_of(region.Rects(), [&](const Rect& own) { return own.Union(rect) == own; });
}

TEST(RegionTest, RectanglesAreMergedOnlyWherePaintingThemAsOneCostsLess) {
    struct Case {
        const char* name;
        std::vector<Rect> added;
        std::vector<Rect> rects;
    };
    const Case cases[] = {
        {"nothing", {{5, 5, 0, 10}, {5, 5, 10, -1}}, {}},
        {"far apart",
         {{0, 0, 50, 50}, {500, 0, 50, 50}, {0, 900, 50, 50}},
         {{0, 0, 50, 50}, {500, 0, 50, 50}, {0, 900, 50, 50}}},
        {"overlapping", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
        {"held by another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, {{0, 0, 100, 100}}},
        // Two small ones side by side cost less as one than as two passes.
        {"near", {{0, 0, 20, 20}, {30, 0, 20, 20}}, {{0, 0, 50, 20}}},
        // A long thin one beside a far corner would take in much that neither holds.
        {"apart at a corner", {{0, 0, 1000, 10}, {990, 10, 10, 1000}}, {{0, 0, 1000, 10}, {990, 10, 10, 1000}}},
        // The one that bridges two makes all three one.
        {"bridged", {{0, 0, 100, 100}, {300, 0, 100, 100}, {90, 0, 220, 100}}, {{0, 0, 400, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Region region;
        for (const Rect& rect : c.added) {
            region.Add(rect);
        }
        EXPECT_EQ(RectsOf(region), c.rects);
        EXPECT_EQ(region.IsEmpty(), c.rects.empty());
    }
}

TEST(RegionTest, PastTheMostRectanglesTheTwoThatCostLeastAsOneAreMerged) {
    Region region;
    for (int i = 0; i < int(Region::kMostRects); ++i) {
        region.Add(Rect{float(i) * 300, 0, 100, 100});
    }
    ASSERT_EQ(region.Rects().size(), Region::kMostRects);
    // Too far from the first to be worth merging on its own account, but nearer to it than any two others are.
    region.Add(Rect{0, 250, 100, 100});
    EXPECT_EQ(region.Rects().size(), Region::kMostRects);
    EXPECT_TRUE(Holds(region, {0, 0, 100, 350}));
    for (int i = 1; i < int(Region::kMostRects); ++i) {
        EXPECT_TRUE(Holds(region, {float(i) * 300, 0, 100, 100})) << i;
    }
    EXPECT_EQ(region.Area(), 100 * 350 + (Region::kMostRects - 1) * 100 * 100);
}

TEST(RegionTest, AllOfTheSurfaceTakesInAnythingAndIsCutToBoundsAsOneRectangle) {
    Region region(Rect{0, 0, 10, 10});
    region.Add(Region::Everywhere());
    EXPECT_TRUE(region.IsEverywhere());
    region.Add(Rect{5, 5, 10, 10});
    EXPECT_TRUE(region.IsEverywhere());
    EXPECT_TRUE(region.Rects().empty());
    EXPECT_EQ(region.Within({0, 0, 100, 200}), Region(Rect{0, 0, 100, 200}));
    EXPECT_EQ((Region(Rect{90, 190, 20, 20}).Within({0, 0, 100, 200})), Region(Rect{90, 190, 10, 10}));
    EXPECT_TRUE(Region(Rect{200, 0, 5, 5}).Within({0, 0, 100, 200}).IsEmpty());
}

TEST(RegionTest, WhatOthersDoNotReachIsEveryPixelOfTheRectangleThatNoneOfThemHoldsOnce) {
    struct Case {
        const char* name;
        std::vector<Rect> others;
        size_t parts;
    };
    const Rect rect{10, 20, 40, 30};
    for (const Case& test : std::vector<Case>{
             {"none", {}, 1},
             {"far off", {{100, 100, 5, 5}}, 1},
             {"touching its edge", {{50, 20, 10, 30}}, 1},
             {"a hole inside", {{20, 30, 10, 5}}, 4},
             {"over a corner", {{40, 40, 20, 20}}, 2},
             {"across it", {{0, 30, 100, 5}}, 2},
             {"all of it", {{0, 0, 100, 100}}, 0},
             {"two that overlap each other", {{0, 0, 30, 30}, {20, 25, 40, 10}}, 3},
         }) {
        SCOPED_TRACE(test.name);
        const std::vector<Rect> parts = Outside(rect, test.others);
        EXPECT_EQ(parts.size(), test.parts);
        // Pixel by pixel: each part is within the rectangle, and every pixel that none of the others holds is in
        // exactly one part.
        for (float y = 0.5f; y < 100; ++y) {
            for (float x = 0.5f; x < 100; ++x) {
                const Vec2 pixel{x, y};
                const bool outside = rect.Contains(pixel) && std::ranges::none_of(test.others, [&](Rect other) {
                                         return other.Contains(pixel);
                                     });
                ASSERT_EQ(std::ranges::count_if(parts, [&](Rect part) { return part.Contains(pixel); }),
                          outside ? 1 : 0)
                    << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace Engine
