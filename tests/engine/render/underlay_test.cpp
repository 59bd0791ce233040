#include "engine/render/underlay.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr glm::ivec2 kSize{1000, 1000};

// One batch of plenty of quads, with no masks.
const std::vector<DrawBatch> kBatches{{.quadCount = 500}};

QuadEdit InPlace(size_t quad, Rect pixels) {
    return {.beforeQuad = quad, .gone = 1, .afterQuad = quad, .added = 1, .pixels = pixels};
}

// A frame of these edits as the renderer hands it over: followed, then painted where they are, the quads before
// `sameLeading` as they were.
Underlay::Plan Pose(Underlay& underlay, const std::vector<QuadEdit>& edits, size_t sameLeading) {
    underlay.Follow(edits);
    Region paint;
    for (const QuadEdit& edit : edits) {
        paint.Add(edit.pixels);
    }
    return underlay.Use(paint, edits, kBatches, sameLeading, kSize);
}

TEST(UnderlayTest, ThingsThatMoveAtDifferentDepthsInDifferentPlacesKeepAPieceEach) {
    // A sun low down at quad 11 in one place, a pulse high up at quad 239 in another, changing in turns and together.
    const Rect sun{600, 1300 - 700, 300, 300};
    const Rect pulse{240, 240, 600, 220};
    Underlay underlay;
    const auto frame = [&](const std::vector<QuadEdit>& edits) {
        return Pose(underlay, edits, edits.front().afterQuad);
    };
    Underlay::Plan plan = frame({InPlace(11, sun)});
    EXPECT_EQ(plan.refill, (std::vector<BelowPiece>{{sun, 11}}));
    EXPECT_EQ(plan.below[0], 11u);
    plan = frame({InPlace(239, pulse)});
    EXPECT_EQ(plan.refill, (std::vector<BelowPiece>{{pulse, 239}}));
    EXPECT_EQ(plan.below[0], 239u);
    for (int turn = 0; turn < 3; ++turn) {
        plan = frame({InPlace(11, sun), InPlace(239, pulse)});
        EXPECT_TRUE(plan.refill.empty()) << "the sun's change is not below the pulse where the pulse is";
        EXPECT_EQ(plan.below[0] + plan.below[1], 250u);
        plan = frame({InPlace(239, pulse)});
        EXPECT_TRUE(plan.refill.empty());
        EXPECT_EQ(plan.below[0], 239u);
    }
}

TEST(UnderlayTest, AChangeBelowAPieceWhereItLiesForgetsItAndOneElsewhereCountsTheQuadsPutInOrTakenOut) {
    const Rect top{100, 100, 50, 50};
    struct Case {
        const char* name;
        QuadEdit below;  // In the frame that follows the one that made the piece of 20 quads.
        bool kept;
        uint32_t quads;
    };
    const Case cases[] = {
        {"changed where it lies", InPlace(5, {120, 120, 10, 10}), false, 0},
        {"changed elsewhere", InPlace(5, {500, 500, 10, 10}), true, 20},
        {"two put in elsewhere", {.beforeQuad = 5, .afterQuad = 5, .added = 2, .pixels = {500, 500, 10, 10}}, true, 22},
        {"three taken out elsewhere",
         {.beforeQuad = 5, .gone = 3, .afterQuad = 5, .pixels = {500, 500, 10, 10}},
         true,
         17},
        {"its last quads gave way elsewhere",
         {.beforeQuad = 18, .gone = 4, .afterQuad = 18, .added = 1, .pixels = {500, 500, 10, 10}},
         true,
         19},
        {"off the view", {.beforeQuad = 5, .gone = 1, .afterQuad = 5, .added = 1}, true, 20},
        {"above it where it lies", InPlace(20, top), true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Underlay underlay;
        const std::vector<QuadEdit> first{InPlace(20, top)};
        underlay.Use(Region(top), first, kBatches, 20, kSize);
        underlay.Follow(std::vector<QuadEdit>{c.below});
        if (c.kept) {
            EXPECT_EQ(underlay.Pieces().size(), 1u);
            EXPECT_EQ(underlay.Pieces()[0], (BelowPiece{top, c.quads}));
        } else {
            EXPECT_TRUE(underlay.Pieces().empty());
        }
    }
}

TEST(UnderlayTest, APieceGrowsByWhatItLacksAndOneOfOtherQuadsPaintedOverIsForgotten) {
    Underlay underlay;
    const Rect small{100, 100, 100, 50};
    underlay.Use(Region(small), std::vector{InPlace(30, small)}, kBatches, 30, kSize);
    // A pulse grows by 4 on every side.
    const Rect grown{96, 96, 108, 58};
    Underlay::Plan plan = underlay.Use(Region(grown), std::vector{InPlace(30, grown)}, kBatches, 30, kSize);
    EXPECT_EQ(plan.refill,
              (std::vector<BelowPiece>{
                  {{96, 96, 108, 4}, 30}, {{96, 150, 108, 4}, 30}, {{96, 100, 4, 50}, 30}, {{200, 100, 4, 50}, 30}}));
    EXPECT_EQ(plan.below[0], 30u);
    EXPECT_TRUE(underlay.Use(Region(small), std::vector{InPlace(30, small)}, kBatches, 30, kSize).refill.empty());
    // Something lower down that overlaps it takes the copy's pixels there.
    const Rect low{180, 140, 100, 100};
    plan = underlay.Use(Region(low), std::vector{InPlace(4, low)}, kBatches, 4, kSize);
    EXPECT_EQ(plan.refill, (std::vector<BelowPiece>{{low, 4}}));
    ASSERT_EQ(underlay.Pieces().size(), 1u);
    EXPECT_EQ(underlay.Pieces()[0].quads, 4u);
}

TEST(UnderlayTest, ThingsThatMoveOverOneAnotherShareThePieceBelowTheLowerOne) {
    // A sun at quad 11 that once reached further than it now changes, and a twinkle at quad 12 that roams over the
    // edge of the sun's piece, where the sun itself does not change.
    const Rect reach{600, 600, 300, 300};
    const Rect sun{650, 650, 200, 200};
    Underlay underlay;
    const auto frame = [&](const std::vector<QuadEdit>& edits) { return Pose(underlay, edits, 11); };
    frame({InPlace(11, reach)});
    for (int pose = 0; pose < 8; ++pose) {
        SCOPED_TRACE(pose);
        const Rect twinkle{560.0f + float(pose % 3) * 8, 600.0f + float(pose % 4) * 10, 80, 60};
        for (const bool sunFirst : {true, false}) {
            const QuadEdit sunEdit = InPlace(11, sun);
            const QuadEdit twinkleEdit = InPlace(12, twinkle);
            const Underlay::Plan plan =
                frame(sunFirst ? std::vector{sunEdit, twinkleEdit} : std::vector{twinkleEdit, sunEdit});
            // Past what the twinkle first reaches beyond the piece, nothing is painted into the copy again, and
            // neither is painted from nothing.
            if (pose > 3) EXPECT_TRUE(plan.refill.empty());
            EXPECT_EQ(plan.below[0], 11u);
            EXPECT_EQ(plan.below[1], 11u);
        }
    }
}

TEST(UnderlayTest, APieceThatNoChangeAtItsDepthUsesAnyMoreGivesWayToOneBelowADeeperChange) {
    // Goods that flew onto a shelf at quad 37 left a piece there; far off, a shelf runs at quad 14 in every frame; and
    // from then on a twinkle at quad 76 roams over the goods' piece, which it shares at first.
    const Rect goods{140, 510, 825, 130};
    const Rect band{0, 660, 1000, 200};
    Underlay underlay;
    Pose(underlay, {InPlace(37, goods)}, 37);
    Underlay::Plan plan;
    for (uint64_t frame = 0; frame <= Underlay::kUsesToStale + 4; ++frame) {
        const Rect twinkle{720.0f + float(frame % 4) * 4, 530.0f - float(frame % 5) * 5, 50, 60};
        plan = Pose(underlay, {InPlace(14, band), InPlace(76, twinkle)}, 14);
        EXPECT_EQ(plan.below[0], 14u);
        if (frame == 0) EXPECT_EQ(plan.below[1], 37u);
    }
    EXPECT_EQ(plan.below[1], 76u) << "all below the twinkle is put back, not only what lies below the goods";
    const std::vector<BelowPiece> pieces = underlay.Pieces();
    EXPECT_TRUE(std::ranges::none_of(pieces, [](const BelowPiece& piece) { return piece.quads == 37; }));
}

TEST(UnderlayTest, ACutFallsWhereNoQuadAfterItTestsAMaskSetBeforeIt) {
    // Quads 0-9 plain, 10-11 set a mask, 12-19 are masked by it, 20 on plain again.
    const std::vector<DrawBatch> batches{{.quadCount = 10},
                                         {.firstQuad = 10, .quadCount = 2, .stencil = {.writeBit = 1}},
                                         {.firstQuad = 12, .quadCount = 8, .stencil = {.testBits = 1, .value = 1}},
                                         {.firstQuad = 20, .quadCount = 10}};
    const Rect rect{0, 0, 50, 50};
    for (const auto& [changed, cut] : {std::pair{15u, 10u}, {12u, 10u}, {11u, 10u}, {20u, 20u}, {25u, 25u}}) {
        SCOPED_TRACE(changed);
        Underlay underlay;
        EXPECT_EQ(underlay.Use(Region(rect), std::vector{InPlace(changed, rect)}, batches, changed, kSize).below[0],
                  cut);
    }
}

}  // namespace
}  // namespace Engine
