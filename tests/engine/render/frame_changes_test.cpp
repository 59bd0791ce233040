/*
 * Builds pairs of frames that differ in a known way, compares them with CompareFrames and checks
 * the region reported as changed and the number of leading quads found alike. Small frames are put
 * together by hand from vertices and batches, so that a single field can be altered; those with
 * many masks are drawn through a DrawList, which assigns the stencil bits itself. World units
 * equal pixels throughout, apart from the 10 by which the viewport is shifted in most frames, so
 * the expected rectangles can be worked out by hand. Several tests also compare in the reverse
 * direction, since a change shows in the same place either way.
 */
#include "engine/render/frame_changes.h"

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// A frame of quads on a 100 x 100 surface whose world units are its pixels, with bars of 10 at the sides.
struct Frame {
    std::vector<Vertex> vertices;
    // Starts with one plain batch, because Add counts its quad into the last batch and needs one
    // to be there.
    std::vector<DrawBatch> batches{{}};
    RenderFrame frame{.surfaceSize = {100, 100},
                      .viewport = {10, 0, 80, 100},
                      .view = {0, 0, 80, 100},
                      .background = Color::Black(),
                      .barColor = Color::Blue()};

    Frame& Add(Rect rect) {
        // The corners go round the edge from the minimum one, so vertex 4n is quad n's minimum
        // corner and 4n + 2 its maximum; the cases index vertices by this.
        for (const Vec2 corner : {rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)}) {
            vertices.push_back({.position = corner, .color = {255, 255, 255, 255}});
        }
        ++batches.back().quadCount;
        return *this;
    }

    // The frame is pointed at the vectors only here, after a case has altered them, so call this
    // once the changes are done. The result is a member, so this Frame must outlive its use.
    const RenderFrame& Get() {
        frame.vertices = vertices;
        frame.batches = batches;
        return frame;
    }
};

// Ten small squares in a row, and a mask with one more inside it.
Frame Scene() {
    // Quads 0 to 9 are the squares, 8 apart; quad 10 (vertices 40 to 43) is the mask's shape, and
    // quad 11 (vertices 44 to 47) is what it holds. The cases below depend on these numbers.
    Frame scene;
    for (int i = 0; i < 10; ++i) {
        scene.Add({float(i * 8), 0, 4, 4});
    }
    scene.batches.push_back({.firstQuad = 10, .stencil = {.writeBit = 1}});
    scene.Add({0, 50, 40, 40});
    scene.batches.push_back({.firstQuad = 11, .stencil = {.testBits = 1, .value = 1}});
    scene.Add({10, 60, 4, 4});
    return scene;
}

// The pixels of a square of the scene, with the one pixel more all round that the rounding takes, within the viewport.
Rect Around(Rect world) {
    // The 10 is the viewport's left edge. The square {16, 0, 4, 4} becomes {25, -1, 6, 6} and, cut
    // at the viewport's edge, {25, 0, 6, 5}.
    return Rect{world.x + 10 - 1, world.y - 1, world.width + 2, world.height + 2}.Intersection({10, 0, 80, 100});
}

TEST(FrameChangesTest, AnythingAQuadIsDrawnWithShowsWhereItWasAndIsAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(Frame&)> change;
        Rect changed;
        size_t sameLeading;  // Quads at the start that are the same in both, drawn alike.
        // Empty unless a case changes two places; adding an empty rectangle leaves the region as
        // it is.
        Rect alsoChanged = {};
    };
    // Quad 2, with vertices 8 to 11, which most of the single-field cases alter; the two quads
    // before it stay alike. Moving its corner from x = 16 to 46 must report both the old and the
    // new extent, 16 to 46.
    const Rect third = Around({16, 0, 4, 4});
    const Case cases[] = {
        {"nothing", [](Frame&) {}, {}, 12},
        {"position", [](Frame& f) { f.vertices[8].position.x += 30; }, Around({16, 0, 30, 4}), 2},
        {"texture", [](Frame& f) { f.vertices[9].uv.y = 0.5f; }, third, 2},
        {"colour", [](Frame& f) { f.vertices[10].color.g = 0; }, third, 2},
        {"gain", [](Frame& f) { f.vertices[11].gain = 2; }, third, 2},
        {"bias", [](Frame& f) { f.vertices[8].bias = 0.5f; }, third, 2},
        {"grey", [](Frame& f) { f.vertices[8].grey = 1; }, third, 2},
        {"masked content", [](Frame& f) { f.vertices[44].color.r = 0; }, Around({10, 60, 4, 4}), 11},
        {"mask shape", [](Frame& f) { f.vertices[42].position.y = 80; }, Around({0, 50, 40, 40}), 10},
        {"one quad put in",
         [](Frame& f) {
             // A Frame of its own serves just to make the four vertices. They go in ahead of quad
             // 3, and the batches are rewritten to match: the first grows to 11 quads and the
             // other two start one later. The quads behind the new one must not count as changed
             // though their indices moved.
             Frame added;
             added.Add({30, 30, 5, 5});
             f.vertices.insert(f.vertices.begin() + 12, added.vertices.begin(), added.vertices.end());
             f.batches = {{.quadCount = 11},
                          {.firstQuad = 11, .quadCount = 1, .stencil = {.writeBit = 1}},
                          {.firstQuad = 12, .quadCount = 1, .stencil = {.testBits = 1, .value = 1}}};
         },
         Around({30, 30, 5, 5}), 3},
        {"one quad taken out",
         [](Frame& f) {
             // Takes out quad 1, so only quad 0 is alike at the start. The batches shrink and
             // shift to match, and the later quads must again be paired with their old selves.
             f.vertices.erase(f.vertices.begin() + 4, f.vertices.begin() + 8);
             f.batches = {{.quadCount = 9},
                          {.firstQuad = 9, .quadCount = 1, .stencil = {.writeBit = 1}},
                          {.firstQuad = 10, .quadCount = 1, .stencil = {.testBits = 1, .value = 1}}};
         },
         Around({8, 0, 4, 4}), 1},
        // It is then part of the mask's shape, which changes what the mask holds.
        {"a quad moved into the next batch",
         [](Frame& f) {
             // No vertex changes here, only the border between the batches: quad 9 now writes the
             // mask's bit. Its own place and that of the masked square both count, although the
             // latter's vertices and state are the same.
             f.batches[0].quadCount = 9;
             f.batches[1] = {.firstQuad = 9, .quadCount = 2, .stencil = {.writeBit = 1}};
         },
         Around({72, 0, 4, 4}), 9, Around({10, 60, 4, 4})},
        {"off the view", [](Frame& f) { f.vertices[0].position.x = -500; }, Around({0, 0, 4, 4}), 0},
        // A quad with no gain, bias or grey paints the same by either shader.
        {"the shader of plain quads", [](Frame& f) { f.batches[0].usesEffects = true; }, {}, 12},
        {"the mask's bit cleared before what it holds", [](Frame& f) { f.batches[2].clearBits = 1; },
         Around({10, 60, 4, 4}), 11},
        {"what the mask holds taken into its shape", [](Frame& f) { f.batches.pop_back(); }, Around({10, 60, 4, 4}),
         11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame before = Scene();
        Frame after = Scene();
        c.change(after);
        Region expected(c.changed);
        expected.Add(c.alsoChanged);
        const FrameChanges changes = CompareFrames(before.Get(), after.Get());
        EXPECT_EQ(changes.changed, expected);
        EXPECT_EQ(changes.sameLeadingQuads, c.sameLeading);
        // Where it changed must not depend on which frame came first. The old and new extents both
        // count, so the region is the same.
        EXPECT_EQ(CompareFrames(after.Get(), before.Get()).changed, expected);
    }
}

TEST(FrameChangesTest, OneQuadChangedAnywhereInALongFrameIsFound) {
    const auto grid = [] {
        Frame frame;
        // Twenty squares to a row and fifteen rows, with gaps between them, all within the view.
        for (int i = 0; i < 300; ++i) {
            frame.Add({float(i % 20 * 4), float(i / 20 * 6), 2, 2});
        }
        return frame;
    };
    // Either side of the blocks in which quads alike to the bit are passed over.
    for (const size_t quad : {0, 63, 64, 65, 200, 299}) {
        SCOPED_TRACE(quad);
        Frame before = grid();
        Frame after = grid();
        // A single colour byte of one corner is altered, the least that can differ, so a quad
        // passed over too quickly would go unseen.
        after.vertices[quad * 4 + 2].color.b = 0;
        const FrameChanges changes = CompareFrames(before.Get(), after.Get());
        // Quad 65 is in column 5 of row 3, at (20, 18), and is expected as {29, 17, 4, 4} with 65
        // quads alike before it.
        EXPECT_EQ(changes.changed, Region(Around({float(quad % 20 * 4), float(quad / 20 * 6), 2, 2})));
        EXPECT_EQ(changes.sameLeadingQuads, quad);
    }
}

TEST(FrameChangesTest, ChangesToTheWholeFrameOrToMostOfItAreEverywhere) {
    // The first five each alter one field that bears on the whole frame, by as little as one unit,
    // and no quad. The last leaves those alone and adds a quad of 80 x 60, which is 4800 of the
    // viewport's 8000 pixels.
    const std::function<void(Frame&)> changes[] = {
        [](Frame& f) { f.frame.surfaceSize.x = 101; },
        [](Frame& f) { f.frame.viewport.x = 11; },
        [](Frame& f) { f.frame.view.y = 1; },
        [](Frame& f) { f.frame.background = Color::White(); },
        [](Frame& f) { f.frame.barColor = Color::Red(); },
        [](Frame& f) { f.Add({0, 0, 80, 60}); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        Frame before = Scene();
        Frame after = Scene();
        changes[i](after);
        EXPECT_TRUE(CompareFrames(before.Get(), after.Get()).changed.IsEverywhere());
    }
}

TEST(FrameChangesTest, ChangesFarApartAreRectanglesOfTheirOwnAndNearOnesOne) {
    // Squares in three corners of a larger surface, and two side by side in the middle.
    const auto scene = [] {
        Frame frame;
        frame.frame.surfaceSize = {1000, 1000};
        // The viewport starts at 0 here, so Around, which adds 10 and cuts to the small viewport,
        // does not fit and the rectangles are written out.
        frame.frame.viewport = frame.frame.view = {0, 0, 1000, 1000};
        for (const Vec2 place : {Vec2(0, 0), Vec2(900, 0), Vec2(0, 900), Vec2(500, 500), Vec2(520, 500)}) {
            frame.Add({place.x, place.y, 10, 10});
        }
        return frame;
    };
    Frame before = scene();
    Frame after = scene();
    for (Vertex& corner : after.vertices) {
        corner.color.g = 0;
    }
    const Region changed = CompareFrames(before.Get(), after.Get()).changed;
    Region expected;
    // One pixel is added on each side except where the surface ends, so the corner square gives 11
    // x 11 and the others 12 where they have room. The two in the middle reach from 499 to 511 and
    // from 519 to 531 and merge into one, 32 wide.
    for (const Rect rect : {Rect{0, 0, 11, 11}, Rect{899, 0, 12, 11}, Rect{0, 899, 11, 12}, Rect{499, 499, 32, 12}}) {
        expected.Add(rect);
    }
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(changed.Rects().size(), 4u);
}

// Squares in a row, and masks drawn by a list, each with a square inside: more masks than there are stencil bits, so
// that bits are cleared and taken again. Each mask is a shape and what it holds.
struct Masked {
    Rect shape;
    // With no width, the mask holds nothing.
    Rect held;
};
RenderFrame Drawn(DrawList& list, std::span<const Masked> masks, size_t masksAfterSquare = 4) {
    list.Begin({0, 0, 80, 100}, 1);
    for (size_t i = 0; i < 10; ++i) {
        list.AddSprite(Sprite::White(), {float(i * 8), 0, 4, 4});
        // The masks go in once, after the square with this index. With the default of 4, five
        // squares come before them and five after, so a change in the masks has unchanged quads on
        // both sides.
        if (i != masksAfterSquare) continue;
        for (const Masked& mask : masks) {
            list.BeginMask();
            list.AddSprite(Sprite::White(), mask.shape);
            list.EndMask();
            // Drawn between EndMask and PopMask, so it is tested against this mask and no later
            // one.
            if (mask.held.width > 0) list.AddSprite(Sprite::White(), mask.held, {.tint = Color::Red()});
            list.PopMask();
        }
    }
    return {.surfaceSize = {100, 100},
            .viewport = {10, 0, 80, 100},
            .view = {0, 0, 80, 100},
            .vertices = list.Vertices(),
            .batches = list.Batches()};
}

// The changes may come as several rectangles, and the cases state only what encloses them. A
// region that is everywhere has no rectangles and would look empty here, so check for that first.
Rect BoundsOf(const Region& region) {
    Rect bounds;
    for (const Rect& rect : region.Rects()) {
        bounds = bounds.Union(rect);
    }
    return bounds;
}

TEST(FrameChangesTest, AMaskThatComesOrGoesChangesWhereItIsThoughTheMasksAfterItTakeOtherBits) {
    std::vector<Masked> masks;
    // Twelve masks in two rows of six, 12 apart, so no two shapes touch and a change can be traced
    // to its mask.
    for (int i = 0; i < 12; ++i) {
        const Rect shape{float(i % 6 * 12), float(20 + i / 6 * 30), 10, 10};
        masks.push_back({shape, {shape.x + 2, shape.y + 2, 4, 4}});
    }
    // Lies clear of both rows, which end at y = 30 and y = 60.
    const Rect shine{30, 80, 20, 10};
    struct Case {
        const char* name;
        std::function<void(std::vector<Masked>&)> change;
        Rect changed;
    };
    // In the first case the held rectangle runs from x = 25 to 55 and its shape only from 30 to
    // 50; the expected change takes in both in full, not just the part that shows through the
    // mask.
    const Case cases[] = {
        {"a mask put in before the others",
         [&](std::vector<Masked>& m) { m.insert(m.begin(), {shine, {25, 82, 30, 4}}); },
         Around(shine).Union(Around({25, 82, 30, 4}))},
        {"a mask put in among them", [&](std::vector<Masked>& m) { m.insert(m.begin() + 7, {shine, {}}); },
         Around(shine)},
        {"a mask taken out", [&](std::vector<Masked>& m) { m.erase(m.begin() + 3); }, Around(masks[3].shape)},
        // The same shape in the same place, but another mask holds the square.
        {"what a mask holds moved to the next",
         [&](std::vector<Masked>& m) {
             // The held square is read from masks, which the lambda does not alter, because the
             // copy in m has just been emptied.
             m[5].held = {};
             m.insert(m.begin() + 6, {shine, masks[5].held});
         },
         Around(shine).Union(Around(masks[5].held))},
        {"two masks grown to one shape",
         [&](std::vector<Masked>& m) { m[8].shape = m[9].shape = m[8].shape.Union(m[9].shape); },
         Around(masks[8].shape.Union(masks[9].shape))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Masked> changed = masks;
        c.change(changed);
        // Each frame has a list of its own, since Drawn begins its list anew and both frames are
        // needed at once.
        DrawList before;
        DrawList after;
        const RenderFrame first = Drawn(before, masks);
        const RenderFrame second = Drawn(after, changed);
        ASSERT_NE(first.batches.size(), 0u);
        for (const auto& [from, to] : {std::pair(&first, &second), std::pair(&second, &first)}) {
            const FrameChanges changes = CompareFrames(*from, *to);
            ASSERT_FALSE(changes.changed.IsEverywhere());
            EXPECT_EQ(BoundsOf(changes.changed), c.changed);
            // The squares before the masks are the same in both.
            EXPECT_GE(changes.sameLeadingQuads, 5u);
        }
    }
}

}  // namespace
}  // namespace Engine
