/*
 * Feeds sprites, clips, masks and transforms to a draw list and checks the vertices and batches
 * that come out, without reading a painted pixel. The fixture holds a list that is begun over a
 * view from -500 to 500 on both axes, and its two helpers measure what the quads cover, relying on
 * four vertices to a quad in order round its edge. The joining test builds the same content whole
 * and in parts and wants equal results. The sheet test works on a shared texture sheet, so it
 * brings that into a known state first and empties it at the end.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/sprite_shapes.h"
#include "engine/render/texture_sheet.h"

namespace Engine {
namespace {

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { Restart(); }

    // Cases in a loop call this between them, so that each measures its own quads only. The view
    // is given as a corner and a size, which puts its far edges at 500.
    void Restart() { list.Begin({-500, -500, 1000, 1000}, 1); }

    // Half the cross product of a quad's diagonals is its area, also when it is turned or two of
    // its corners meet: for a 10 x 10 square the diagonals (10, 10) and (10, -10) give 200 / 2 =
    // 100. Overlapping quads count twice, so a match with the expected area also speaks against
    // overlaps.
    float Area() const {
        const auto vertices = list.Vertices();
        float total = 0;
        for (size_t i = 0; i < vertices.size(); i += 4) {
            const Vec2 a = vertices[i + 2].position - vertices[i].position;
            const Vec2 b = vertices[i + 3].position - vertices[i + 1].position;
            total += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return total;
    }

    // Starts from the first vertex, not from an empty box at the origin, which would pull (0, 0)
    // into the result; the list must therefore hold a quad. The rounding lets the result be
    // compared exactly with whole numbers.
    Rect Covered() const {
        Bounds bounds{Vec3(list.Vertices().front().position, 0)};
        for (const Vertex& vertex : list.Vertices()) {
            bounds.Encapsulate(Vec3(vertex.position, 0));
        }
        return Rect::FromMinMax(glm::round(bounds.Min()), glm::round(bounds.Max()));
    }

    DrawList list;
    // The tests of parts need a sprite that is not on the sheet until the list draws it. The size
    // of 40 x 40 decides how many tiles the tiling test expects.
    const Sprite sprite = Sprite::Create("test", Bitmap(40, 40));
};

TEST_F(DrawListTest, PaintsClipsAndDifferentSpritesShareADrawCallUntilTheIndicesRunOut) {
    list.AddSprite(sprite, {0, 0, 10, 10}, {.grey = 1});
    list.PushClip({0, 0, 5, 5});
    list.AddSprite(Sprite::White(), {0, 0, 10, 10}, {.additive = true});
    list.PopClip();
    EXPECT_EQ(list.Batches().size(), 1u);

    // Two quads are in the batch already, so a full batch's worth more fills it and leaves exactly
    // two for the second one.
    for (uint32_t i = 0; i < DrawBatch::kMaxQuads; ++i) {
        list.AddSprite(sprite, {0, 0, 10, 10});
    }
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.Batches()[1].firstQuad, DrawBatch::kMaxQuads);
    EXPECT_EQ(list.Batches()[1].quadCount, 2u);
}

// Parts drawn apart and joined give just the list that drawing the same into it gives: a part's quads join the last
// batch, a batch that a join fills goes on in another with the effects of the quads that each holds, and the mask that
// is open, the stencil bits that are still to be cleared and the last part's transform carry over.
TEST_F(DrawListTest, PartsJoinAsTheirQuadsWouldHaveBeenAdded) {
    struct Part {
        uint32_t quads;
        // With -1 no quad matches. Where a batch is 3 quads short of full, a part of 5 puts quads
        // 0 to 2 into it and 3 and 4 into the next, so 1 tests effects before the join's break and
        // 4 tests them after it.
        int greyAt = -1;  // The one quad that needs the effects.
    };
    const auto fill = [this](DrawList& into, uint32_t quads) {
        for (uint32_t i = 0; i < quads; ++i) {
            into.AddSprite(sprite, {0, 0, 10, 10});
        }
    };
    // Leaves the mask open: whoever calls this must pop it, or means what follows to be drawn
    // inside it.
    const auto masked = [this](DrawList& into) {
        into.BeginMask();
        into.AddSprite(sprite, {0, 0, 50, 50});
        into.EndMask();
    };
    const struct {
        const char* name;
        std::function<void(DrawList&)> before;
        std::vector<Part> parts;
    } cases[] = {
        {"into an empty list", [](DrawList&) {}, {{3, 1}, {5}, {2, 0}}},
        {"after a batch", [&](DrawList& into) { fill(into, 2); }, {{4}, {4, 3}}},
        {"filling a batch, the effects after its end",
         [&](DrawList& into) { fill(into, DrawBatch::kMaxQuads - 3); },
         {{5, 4}, {2}}},
        {"filling a batch, the effects before its end",
         [&](DrawList& into) { fill(into, DrawBatch::kMaxQuads - 3); },
         {{5, 1}, {DrawBatch::kMaxQuads + 7, 20000}}},
        {"inside a mask", masked, {{3}, {3, 2}}},
        {"with stencil bits still to clear",
         [&](DrawList& into) {
             // Eight masks are opened and popped, then a ninth is opened with no shape. No quad is
             // drawn after the last pop, so whatever clearing is due has to travel through the
             // join to the first quad of a part.
             for (int bit = 0; bit < 8; ++bit) {
                 masked(into);
                 into.PopMask();
             }
             into.BeginMask();
             into.EndMask();
         },
         {{2}, {3}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        DrawList whole;
        whole.Begin({-500, -500, 1000, 1000}, 1);
        test.before(whole);
        // Copied after the case's preparation, so both lists go into the comparison from the same
        // state.
        DrawList joined = whole;
        std::vector<DrawList> parts(test.parts.size());
        for (size_t p = 0; p < parts.size(); ++p) {
            // Each part begins from the list as it was before any part was joined; it knows
            // nothing of the parts ahead of it, and AddParts has to settle that.
            parts[p].BeginPart(joined);
            // The whole list must come first: its drawing puts the sprite on the sheet, where the
            // part then finds it. The other way round, the first case would miss its art.
            for (DrawList* into : {&whole, &parts[p]}) {
                // Every part gets a shift of its own, so the quads added after the join land in
                // the right place only if the last part's transform was taken over.
                into->SetTransform(glm::translate(Mat4(1), Vec3(float(p), 0, 0)));
                for (uint32_t i = 0; i < test.parts[p].quads; ++i) {
                    into->AddSprite(sprite, {0, 0, 10, 10}, {.grey = int(i) == test.parts[p].greyAt ? 1.0f : 0});
                }
            }
            EXPECT_FALSE(parts[p].MissedArt());
        }
        std::vector<const DrawList*> pointers;
        for (const DrawList& part : parts) {
            pointers.push_back(&part);
        }
        joined.AddParts(pointers);
        // What comes after the parts is added as after the same drawn whole.
        for (DrawList* into : {&joined, &whole}) {
            // In the cases with an open mask this quad is still inside it and the one after the
            // pop is outside, which shows a mask state that was not carried over.
            into->AddSprite(sprite, {20, 0, 10, 10});
            into->PopMask();
            into->AddSprite(sprite, {30, 0, 10, 10});
        }
        EXPECT_TRUE(std::ranges::equal(joined.Vertices(), whole.Vertices()));
        EXPECT_TRUE(std::ranges::equal(joined.Batches(), whole.Batches()));
        // Two empty lists would be equal as well, so this makes sure that something was compared.
        EXPECT_GT(whole.Batches().size(), 0u);
    }
}

// A part may be drawn while other parts are, and so places nothing on the texture sheet: it leaves out a sprite that is
// not there yet, and says so, where the whole list places it.
TEST_F(DrawListTest, APartLeavesOutArtThatIsNotOnTheSheetYet) {
    DrawList part;
    part.BeginPart(list);
    part.AddSprite(sprite, {0, 0, 10, 10});
    EXPECT_TRUE(part.MissedArt());
    EXPECT_TRUE(part.Vertices().empty());

    list.AddSprite(sprite, {0, 0, 10, 10});
    // Begun again, the part drops its old quads and its note of missed art. It also holds only its
    // own quad, not the one already in the list, or the vertices compared below would differ in
    // number.
    part.BeginPart(list);
    part.AddSprite(sprite, {0, 0, 10, 10});
    EXPECT_FALSE(part.MissedArt());
    EXPECT_TRUE(std::ranges::equal(part.Vertices(), list.Vertices()));
}

// Each quad takes its own paint's colours, whatever was painted just before it.
TEST_F(DrawListTest, EachQuadIsShadedInItsOwnPaint) {
    // Neighbours share a tint but differ in grey or blending, so colours kept from the paint
    // before would show. The grey of -0.0f equals 0 as a number and differs only in its sign bit.
    const std::vector<Paint> paints = {{},
                                       {.tint = Color::Hex(0xFF8C24, 0.5f)},
                                       {.tint = Color::Hex(0xFF8C24, 0.5f), .grey = 0.5f},
                                       {.tint = Color::Hex(0xFF8C24, 0.5f), .additive = true},
                                       {.grey = -0.0f},
                                       {}};
    for (const Paint& paint : paints) {
        list.AddSprite(sprite, {0, 0, 10, 10}, paint);
    }
    ASSERT_EQ(list.Vertices().size(), 4 * paints.size());
    for (size_t i = 0; i < paints.size(); ++i) {
        // A fresh list has no earlier paint to carry over, so its quad gives the colours to
        // expect.
        DrawList alone;
        alone.Begin({-500, -500, 1000, 1000}, 1);
        alone.AddSprite(sprite, {0, 0, 10, 10}, paints[i]);
        const Vertex& shaded = list.Vertices()[4 * i];
        EXPECT_EQ(shaded.color, alone.Vertices()[0].color) << "paint " << i;
        // Compared as bits, since -0.0f == 0.0f would hide a grey left over from a neighbour.
        EXPECT_EQ(std::bit_cast<uint32_t>(shaded.grey), std::bit_cast<uint32_t>(alone.Vertices()[0].grey))
            << "paint " << i;
    }
}

// Each call is unseen for another reason: no picture, past the view's right edge at 500, fully
// clear, and scaled to nothing. The zero scale comes last because it would stay in force for the
// calls after it.
TEST_F(DrawListTest, WhatCannotBeSeenIsLeftOut) {
    list.AddSprite({}, {0, 0, 10, 10});
    list.AddSprite(sprite, {600, 0, 10, 10});
    list.AddSprite(sprite, {0, 0, 10, 10}, {.tint = Color::Clear()});
    list.SetTransform(glm::scale(Mat4(1), Vec3(0)));
    DrawTiled(list, sprite, {0, 0, 10, 10});
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(DrawListTest, AnOpaqueRectangleOverTheWholeViewHidesWhatCameBeforeItOnly) {
    const Rect all{-500, -500, 1000, 1000};
    const struct {
        const char* cover;
        std::function<void()> hide;
        // Two quads come before the cover and one after: 1 is left if the cover hides the first
        // two, 3 if it does not. The mask case has 4, as the mask's own shape is a quad too.
        size_t quadsLeft;
    } cases[] = {
        {"the whole view and more", [&] { list.HideBelow({-520, -510, 1040, 1100}); }, 1},
        {"all but a pixel", [&] { list.HideBelow({-500, -500, 1000, 999}); }, 3},
        {"within a clip",
         [&] {
             // The clip is as large as the view and cuts nothing away, yet an open clip alone is
             // enough to keep the earlier quads.
             list.PushClip(all);
             list.HideBelow(all);
             list.PopClip();
         },
         3},
        {"within a mask",
         [&] {
             list.BeginMask();
             list.AddSprite(sprite, all);
             list.EndMask();
             list.HideBelow(all);
             list.PopMask();
         },
         4},
        {"turned",
         [&] {
             list.SetTransform(glm::rotate(Mat4(1), kPi / 4, Vec3(0, 0, 1)));
             // Even turned by 45 degrees this covers the view, whose corners are about 707 from
             // the centre against a half side of 800. The quads are kept all the same.
             list.HideBelow({-800, -800, 1600, 1600});
             // Put back so that the quad added next starts at (20, 0), where the check looks for
             // it.
             list.SetTransform(Mat4(1));
         },
         3},
    };
    for (const auto& test : cases) {
        Restart();
        list.AddSprite(sprite, {0, 0, 10, 10});
        list.AddSprite(Sprite::White(), {0, 0, 10, 10}, {.additive = true});
        test.hide();
        list.AddSprite(sprite, {20, 0, 10, 10});
        EXPECT_EQ(list.Vertices().size(), test.quadsLeft * 4) << test.cover;
        EXPECT_EQ(list.Vertices()[list.Vertices().size() - 4].position, Vec2(20, 0)) << test.cover;
        ASSERT_FALSE(list.Batches().empty()) << test.cover;
        // Once the earlier quads are gone, the batch that is left has to count from the new start
        // of the vertices.
        EXPECT_EQ(list.Batches().front().firstQuad, 0u) << test.cover;
    }
}

TEST_F(DrawListTest, NestedClipsCutATurnedQuadAndKeepThePictureInPlace) {
    const Mat4 turn = glm::rotate(Mat4(1), kPi / 4, Vec3(0, 0, 1));
    list.PushClip({-60, -60, 500, 500});
    list.PushClip({-440, -440, 500, 500});
    list.SetTransform(turn);
    list.AddSprite(sprite, {-50, -50, 100, 100});

    // The two clips together leave -60 to 60 on each axis. The turned square's corners reach 50 *
    // sqrt(2), about 70.7, so each sticks out by about 10.7 and loses a triangle of that height
    // squared: 10000 - 4 * 114.7 is about 9541.
    const float tip = 50 * std::sqrt(2.0f) - 60;
    EXPECT_NEAR(Area(), 100 * 100 - 4 * tip * tip, 0.5f);
    const Rect uv = *sprite.Entry()->SheetUv(1);
    for (const Vertex& vertex : list.Vertices()) {
        // Turned back, a vertex lies in the sprite's own square from -50 to 50, and dividing by
        // 100 and adding 0.5 gives its share of the picture. A new corner made by a cut must have
        // the same share in its uv, or the picture would slide or stretch.
        const Vec2 local = glm::inverse(turn) * Vec4(vertex.position, 0, 1);
        EXPECT_LT(glm::distance((vertex.uv - uv.Min()) / uv.Size(), local / 100.0f + 0.5f), 0.001f);
    }
}

// A sprite is looked up on the sheet again once its page has been cleared away, moved by another sprite of the page
// or asked for at half size.
TEST_F(DrawListTest, SpritesFollowTheirPageAroundTheSheet) {
    TextureSheet& sheet = TextureSheet::Shared();
    // A frame that overflowed the sheet before may have left it cramped.
    sheet.Clear();
    sheet.SetCramped(false);
    const SpriteEntry& ad = *Sprite::Find("icons/ad").Entry();
    const SpriteEntry& alert = *Sprite::Find("icons/alert").Entry();
    // The rest rests on both sprites lying on one page: looking up the first places the page, and
    // the second has to notice.
    ASSERT_EQ(ad.source, alert.source);
    // Works out the expected place from the page's slot, not through SheetUv. Level 0 is full
    // size; at level 1 each coordinate is halved, so a column at 64 is read at 32.
    const auto placed = [](const SpriteEntry& entry, int level) {
        const float shrink = 1.0f / float(1 << level);
        return entry.source->slots[size_t(level)].Uv({float(entry.x) * shrink, float(entry.y) * shrink,
                                                      float(entry.columns) * shrink, float(entry.rows) * shrink});
    };
    const glm::ivec2 pageSize = ad.source->size;
    const auto blank = [pageSize](GraphicsDevice&) { return Bitmap(pageSize.x, pageSize.y); };
    SheetSlot first;
    SheetSlot second;

    const Rect start = *alert.SheetUv(1);
    EXPECT_EQ(*ad.SheetUv(1), placed(ad, 0));
    EXPECT_EQ(start, placed(alert, 0));
    // Cleared, with something else taking the page's old place.
    sheet.Clear();
    ASSERT_TRUE(sheet.Place(first, pageSize, blank));
    // Called only for its effect: it puts the page back on the sheet, so the lookup of the other
    // sprite finds the page already there but elsewhere.
    ad.SheetUv(1);
    const Rect moved = *alert.SheetUv(1);
    // Without a real move, the check after this one would pass even for a place that was never
    // looked up again.
    EXPECT_NE(moved, start);
    EXPECT_EQ(moved, placed(alert, 0));
    // Given back and taken by another picture, on the same sheet.
    sheet.Free(ad.source->slots[0]);
    // As large as the page, so that it can take the very slot just freed.
    ASSERT_TRUE(sheet.Place(second, pageSize, blank));
    ad.SheetUv(1);
    const Rect movedAgain = *alert.SheetUv(1);
    EXPECT_NE(movedAgain, moved);
    EXPECT_EQ(movedAgain, placed(alert, 0));
    // Cramped, it comes at half size.
    sheet.SetCramped(true);
    EXPECT_EQ(*alert.SheetUv(1), placed(alert, 1));
    sheet.SetCramped(false);
    // The full-size copy stayed where it was while the half-size one was in use.
    EXPECT_EQ(*alert.SheetUv(1), movedAgain);
    sheet.Clear();
}

TEST_F(DrawListTest, FillsShowTheRightPart) {
    const struct {
        SpriteFill fill;
        Rect covered;
    } cases[] = {
        {{FillMethod::Horizontal, FillOrigin::Left, 0.25f}, {0, 0, 25, 100}},
        {{FillMethod::Horizontal, FillOrigin::Right, 0.25f}, {75, 0, 25, 100}},
        {{FillMethod::Vertical, FillOrigin::Top, 0.25f}, {0, 75, 100, 25}},
        {{FillMethod::Radial, FillOrigin::Top, 0.25f}, {50, 50, 50, 50}},
        {{FillMethod::Radial, FillOrigin::Top, 0.5f, false}, {0, 0, 50, 100}},
        {{FillMethod::Radial, FillOrigin::Left, 0.875f}, {0, 0, 100, 100}},
    };
    for (const auto& [fill, covered] : cases) {
        Restart();
        DrawFilled(list, sprite, {0, 0, 100, 100}, {}, fill);
        EXPECT_EQ(Covered(), covered);
        // The bounds alone cannot tell the last case from a full square, as only a wedge beside
        // one corner is missing; the area of 8750 can. A sweep by angle covers the same share of a
        // square's area only at multiples of an eighth, so a new radial case needs such an amount.
        EXPECT_NEAR(Area(), fill.amount * 100 * 100, 0.5f);
    }
}

TEST_F(DrawListTest, TilesAreCutAtTheFarEdges) {
    DrawTiled(list, sprite, {0, 0, 100, 50});
    // Tiles of 40 make columns of 40, 40 and 20 and rows of 40 and 10. Uncut, the six would cover
    // 120 x 80.
    EXPECT_EQ(list.Vertices().size(), 3u * 2 * 4);
    EXPECT_NEAR(Area(), 100 * 50, 0.5f);
}

TEST_F(DrawListTest, SlicedBordersKeepTheirSizeUntilTheyNoLongerFit) {
    const Sprite frame = Sprite::Find("ui/button_green");
    const SpriteBorders borders = frame.Borders();
    // Without borders the second width would be 0 and the test would measure nothing.
    ASSERT_TRUE(frame.HasBorders());
    for (const float share : {1.0f, 0.5f}) {
        Restart();
        // At half the width that both borders need, each has to shrink to half.
        const float width = share == 1 ? 400 : (borders.left + borders.right) * share;
        DrawSliced(list, frame, {0, 0, width, 400});
        // The third vertex is the far corner of the first quad, so its x is where the left border
        // ends.
        EXPECT_NEAR(list.Vertices()[2].position.x, borders.left * share, 0.01f);
        EXPECT_NEAR(Area(), width * 400, 1);
    }
}

}  // namespace
}  // namespace Engine
