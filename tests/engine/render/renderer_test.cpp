/*
 * Builds small scenes, has the static renderer turn them into frames, and checks what reaches a
 * recording device. Each drawn thing carries a small id in its red channel, so a frame can be read
 * back as a list of ids in painting order. The usual path is a scene change, then a build, then a
 * submit, after which the device holds the vertices and the regions to paint. The renderer
 * compares a new frame with the last one submitted, so tests about repeats build without
 * submitting and ask before they submit again. Overlay and outline settings live in the renderer
 * rather than in the fixture, so a test that sets them sets them back.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/render/atlas.h"
#include "engine/render/debug_draw.h"
#include "engine/render/scene_painter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_sheet.h"
#include "engine/scene/camera.h"
#include "engine/scene/graveyard.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "engine/storage/files.h"
#include "engine/text/world_text.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Stands in for the graphics device and copies each frame it is given, so that a test can look at
// it after the submit has returned.
struct RecordingDevice : GraphicsDevice {
    // Past `roomyRows`, making room loses what was uploaded.
    bool Reserve(int rows) override {
        // The exchange stores the larger row count and yields the old one, so this is true only
        // when the room grows and ends past `roomyRows`. With 10 rows reserved and `roomyRows` at
        // 100, asking for 200 gives 10 < 200 and 200 > 100, a loss; asking for 200 again gives 200
        // < 200, no loss.
        return std::exchange(reservedRows, std::max(reservedRows, rows)) < rows && rows > roomyRows;
    }
    void Upload(glm::ivec2 place, const Bitmap& bitmap) override {
        ++uploads;
        // Room has to be reserved before a bitmap is sent, down to the bitmap's last row.
        EXPECT_LE(place.y + bitmap.height, reservedRows);
    }
    void Draw(const RenderFrame& frame) override {
        // Each frame replaces the one before, so tests see the latest submit and nothing older.
        vertices.assign(frame.vertices.begin(), frame.vertices.end());
        painted = frame.paint;
        outlined = frame.outline;
    }
    // Its surface keeps what it was given last.
    int SurfaceAge() const override { return 1; }
    Bitmap ReadSurface() override { return {}; }

    int uploads = 0;
    int reservedRows = 0;
    // With this default, only a request for more rows than the full texture height counts as a
    // loss; a test lowers it to bring one about.
    int roomyRows = GraphicsDevice::kTextureHeight;
    std::vector<Vertex> vertices;
    Region painted;
    Region outlined;
};

class RendererTest : public testing::Test {
protected:
    // Away from the origin, so expected positions are taken relative to 500.
    RendererTest() { root.SetLocalPosition(500, 500); }

    // A square that is known by its red channel.
    static SpriteRenderer& Square(Node& parent, int id, SortKey key = {}) {
        // Every square has a node of its own, so a test can move, switch off or destroy one
        // without touching the others.
        auto& square = parent.AddChild("Square").Add<SpriteRenderer>();
        square.SetSprite(Sprite::White());
        square.SetSize({100, 100});
        // The id goes into the red byte: 3 becomes 0x030000 and is read back as red 3. Ids must
        // therefore stay between 0 and 255.
        square.SetColor(Color::Hex(id << 16));
        square.SetSorting(key);
        return square;
    }

    static SortingGroup& Group(Node& parent, SortKey key = {}) {
        auto& group = parent.AddChild("Group").Add<SortingGroup>();
        group.SetSorting(key);
        return group;
    }

    // Submits even when the frame repeats the last one, so calling it twice shows what an
    // unchanged scene costs.
    std::vector<int> Painted() {
        Renderer::BuildFrame();
        Renderer::Submit(device);
        std::vector<int> ids;
        // A quad is four vertices of one colour, so the first of each four is enough: 12 vertices
        // give three ids.
        for (size_t i = 0; i < device.vertices.size(); i += 4) {
            ids.push_back(device.vertices[i].color.r);
        }
        return ids;
    }

    Node& root = Node::Create("Root");
    RecordingDevice device;
};

// Squares 2 and 3 are sorted against each other only inside the group, which stands at Shelves 1.
// Square 5 at Shelves 0 comes before it, and square 4 has the group's own key but is later in the
// tree. Square 1 comes last in spite of its order of -5, because the layer is compared before the
// order.
TEST_F(RendererTest, PaintsByLayerThenOrderThenTreeWithGroupsAsOne) {
    Square(root, 1, {SortingLayer::UI, -5});
    SortingGroup& group = Group(root, {SortingLayer::Shelves, 1});
    Square(group.GetNode(), 2, {SortingLayer::Overlay, 0});
    Square(group.GetNode(), 3, {SortingLayer::Background, 0});
    Square(root, 4, {SortingLayer::Shelves, 1});
    Square(root, 5, {SortingLayer::Shelves, 0});
    Square(root, 6).SetEnabled(false);
    Square(root, 7).GetNode().SetActive(false);
    EXPECT_THAT(Painted(), ElementsAre(5, 3, 2, 4, 1));
    EXPECT_EQ(Renderer::DrawCalls(), 1);

    // Without the group its two members sort by their own layers among all the rest, so 3 moves to
    // the very front and 2 to the very end.
    group.SetEnabled(false);
    EXPECT_THAT(Painted(), ElementsAre(3, 5, 4, 1, 2));
}

// The renderer keeps the order that it found while nothing that decides it has changed; a painter that has never
// painted walks the whole tree.
TEST_F(RendererTest, TheDrawOrderKeptFromTheLastFrameFollowsEveryChangeThatDecidesIt) {
    // Handles to the parts of one small scene, so that each case can change a single thing in it.
    struct Stage {
        Node& node;
        SpriteRenderer& first;
        SpriteRenderer& second;
        SortingGroup& group;
        SortingGroup& inner;
        // Of the same key as the first, and after it in the tree.
        SpriteRenderer& third;
        // Set only by the case that makes a second root, which does not go away with `node` and
        // has to be destroyed separately.
        Node* other = nullptr;
    };
    // Draws as it is, with nothing set that would say so.
    struct Marker : Drawable {
        void Draw(DrawList& list) override {
            list.AddSprite(Sprite::White(), {0, 0, 10, 10}, {.tint = Color::Hex(6 << 16)});
        }
    };
    struct Case {
        const char* name;
        std::function<void(Stage&)> change;
    };
    const Case cases[] = {
        {"nothing", [](Stage&) {}},
        {"a drawable added", [](Stage& s) { Square(s.node, 9); }},
        {"a node destroyed", [](Stage& s) { s.first.GetNode().DestroyNow(); }},
        {"a component destroyed",
         [](Stage& s) {
             s.second.Destroy();
             // Flushed here so that the component is gone before the next frame is built.
             Graveyard::Flush();
         }},
        {"a node switched off", [](Stage& s) { s.group.GetNode().SetActive(false); }},
        {"a drawable disabled", [](Stage& s) { s.first.SetEnabled(false); }},
        {"a group disabled", [](Stage& s) { s.group.SetEnabled(false); }},
        {"an order", [](Stage& s) { s.first.SetSortingOrder(5); }},
        {"a layer", [](Stage& s) { s.second.SetSortingLayer(SortingLayer::Background); }},
        {"a layer by name", [](Stage& s) { s.second.SetSortingLayerName("Background"); }},
        {"a group's key", [](Stage& s) { s.group.SetSorting({SortingLayer::Background, 0}); }},
        {"a group sorted at the root", [](Stage& s) { s.inner.SetSortsAtRoot(true); }},
        {"siblings reordered", [](Stage& s) { s.third.GetNode().SetAsFirstSibling(); }},
        {"a node moved into the group", [](Stage& s) { s.first.GetNode().SetParent(&s.group.GetNode()); }},
        {"a group added to a node", [](Stage& s) { s.second.GetNode().Add<SortingGroup>().SetSortingOrder(-1); }},
        {"a drawable added to a node", [](Stage& s) { s.second.GetNode().Add<Marker>(); }},
        {"a new root", [](Stage& s) { s.other = &Square(Node::Create("Other"), 8).GetNode().Root(); }},
    };
    // Gives the order to expect, from a painter and a list that hold nothing from earlier frames.
    const auto paintedAfresh = [] {
        ScenePainter painter;
        DrawList list;
        list.Begin(Camera::MainView(), 1);
        painter.Paint(list);
        std::vector<int> ids;
        for (size_t i = 0; i < list.Vertices().size(); i += 4) {
            ids.push_back(list.Vertices()[i].color.r);
        }
        return ids;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& node = root.AddChild("Stage");
        SpriteRenderer& first = Square(node, 1);
        SpriteRenderer& second = Square(node, 2, {SortingLayer::Default, 1});
        SortingGroup& group = Group(node, {SortingLayer::Default, 2});
        Square(group.GetNode(), 3, {SortingLayer::Overlay, 0});
        // Sorted at the group's root, it would come after the fourth square.
        SortingGroup& inner = Group(group.GetNode(), {SortingLayer::Default, 4});
        Square(inner.GetNode(), 5);
        // Order 3 lies between the group's 2 and the inner group's 4. Square 5 is thus painted
        // before this one while it sorts within the group, and after it once the inner group sorts
        // at the root.
        Square(node, 4, {SortingLayer::Default, 3});
        SpriteRenderer& third = Square(node, 7);
        Stage stage{node, first, second, group, inner, third};
        // Gives the renderer an order to keep before the change; without this frame a stale order
        // could not show up.
        Painted();
        c.change(stage);
        EXPECT_EQ(Painted(), paintedAfresh());
        // The next case must start from a scene with only its own stage in it.
        node.DestroyNow();
        if (stage.other != nullptr) stage.other->DestroyNow();
    }
}

// The range leaves out its lower end and takes in its upper: from 1 to 2 it reaches order 2 but
// not 1 or 3. Squares 1 and 3 are to be seen only inside a mask that does not reach them, so they
// vanish. Square 4 has the right order but stands outside the group and vanishes too, while 5,
// visible outside masks, stays whole.
TEST_F(RendererTest, AMaskReachesOnlyItsGroupAndItsRange) {
    Node& group = Group(root).GetNode();
    auto& mask = group.Add<SpriteMask>();
    mask.SetSize({20, 20});
    mask.SetRange({SortingLayer::Default, 1}, {SortingLayer::Default, 2});
    for (const int order : {1, 2, 3}) {
        Square(group, order, {SortingLayer::Default, order}).SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    }
    Square(root, 4, {SortingLayer::Default, 2}).SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    Square(root, 5, {SortingLayer::Default, 2}).SetMaskInteraction(MaskInteraction::VisibleOutsideMask);

    ASSERT_THAT(Painted(), ElementsAre(2, 5));
    // The mask is 20 across and centred on the square, so the corners of the 100 wide square are
    // cut back from 50 to 10 from the middle.
    EXPECT_EQ(glm::abs(device.vertices[0].position - 500.0f), Vec2(10));
    // Vertex 4 is the first corner of the second quad, square 5, which no mask cuts.
    EXPECT_EQ(glm::abs(device.vertices[4].position - 500.0f), Vec2(50));
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

// A group with a picture on its node is drawn through it, as one, in the group's place; where the picture cannot be
// shown its members are drawn as they are; and while one of them sorts on another layer the members sort as if there
// were no group.
TEST_F(RendererTest, AGroupWithAPictureIsShownThroughItWhileAllInItSortsOnItsLayer) {
    // Shows the group as one square, known by its red channel, and keeps what the group drew.
    struct Picture : Component, GroupPicture {
        // Draws the group into a list apart first and only then decides. Returning false leaves
        // `list` untouched and has the members drawn directly.
        bool Show(DrawList& list, const std::function<void(DrawList&)>& draw) override {
            DrawList apart;
            // A view reaching a million units each way, so that no member is left out for lying
            // outside it.
            apart.Begin({-1e6f, -1e6f, 2e6f, 2e6f}, 1);
            draw(apart);
            drawn.clear();
            for (size_t i = 0; i < apart.Vertices().size(); i += 4) {
                drawn.push_back(apart.Vertices()[i].color.r);
            }
            if (!shows) return false;
            list.AddSprite(Sprite::White(), {0, 0, 10, 10}, {.tint = Color::Hex(9 << 16)});
            return true;
        }
        bool shows = true;
        std::vector<int> drawn;
    };
    Square(root, 1, {SortingLayer::Shelves, 0});
    SortingGroup& group = Group(root, {SortingLayer::Shelves, 0});
    auto& picture = group.GetNode().Add<Picture>();
    Square(group.GetNode(), 3, {SortingLayer::Shelves, 5});
    SpriteRenderer& member = Square(group.GetNode(), 2, {SortingLayer::Shelves, 4});
    Square(root, 4, {SortingLayer::Shelves, 4});

    EXPECT_THAT(Painted(), ElementsAre(1, 9, 4));
    EXPECT_THAT(picture.drawn, ElementsAre(2, 3));
    // The members still stay together: 3 at order 5 is painted before 4 at order 4, because the
    // group keeps its place at order 0.
    picture.shows = false;
    EXPECT_THAT(Painted(), ElementsAre(1, 2, 3, 4));

    picture.shows = true;
    member.SetSorting({SortingLayer::FlyingItems, 0});
    // Emptied so that the check below can tell that the picture was not given anything to show.
    // With one member on another layer, 3 at order 5 now comes after 4 at order 4.
    picture.drawn.clear();
    EXPECT_THAT(Painted(), ElementsAre(1, 4, 3, 2));
    EXPECT_TRUE(picture.drawn.empty());
    member.SetSorting({SortingLayer::Shelves, 4});
    EXPECT_THAT(Painted(), ElementsAre(1, 9, 4));
}

TEST_F(RendererTest, ADrawableThatThrowsSpoilsNothingAfterIt) {
    struct Broken : Drawable {
        void Draw(DrawList& list) override {
            // This clip is never popped, so it would still apply to the square drawn next if the
            // list were not put back after the throw.
            list.PushClip({});
            throw std::runtime_error("broken");
        }
    };
    root.Add<Broken>();
    Square(root, 1);
    EXPECT_THAT(Painted(), ElementsAre(1));
    EXPECT_EQ(Log::FailureCount(), 1);
}

// The text has three quads but two different glyphs, so three frames at three scales cost two
// uploads in all.
TEST_F(RendererTest, GlyphsAreUploadedOnceWhateverTheScaleAndAgainAfterTheSheetFills) {
    root.Add<WorldText>().SetText("aab");
    for (const float scale : {1.0f, 0.1f, 4.0f}) {
        root.SetLocalScale(scale);
        EXPECT_EQ(Painted().size(), 3u);
    }
    EXPECT_EQ(device.uploads, 2);

    // Leftovers of earlier screens take all the room there is.
    for (const int side : {1024, 64, 8}) {
        // Repeats until the sheet reports no room. The sizes go from large to small, so the later
        // ones take the gaps that the earlier ones could not use.
        for (SheetSlot slot;
             TextureSheet::Shared().Place(slot, glm::ivec2(side), [](GraphicsDevice&) { return Bitmap(); });) {
        }
    }
    root.Get<WorldText>()->SetText("abc");
    EXPECT_EQ(Painted().size(), 3u);
    // All three glyphs are sent, "a" and "b" for the second time, and the leftovers add no uploads
    // of their own.
    EXPECT_EQ(device.uploads, 2 + 3);
}

TEST_F(RendererTest, PicturesAreSentAgainWhenTheDeviceLosesThemToMakeRoom) {
    device.roomyRows = 100;
    Square(root, 1).SetSprite(Sprite::Create("low", Bitmap(10, 10)));
    Painted();
    // Kept as a number to compare with, since all that the first frame sent has to be sent again
    // after the loss.
    const int first = device.uploads;
    Square(root, 2).SetSprite(Sprite::Create("tall", Bitmap(10, 200)));
    EXPECT_THAT(Painted(), ElementsAre(1, 2));
    // The tall picture needs more than 100 rows, so the device loses everything. If the first
    // frame sent 1 picture, that makes 1 before, 1 again and 1 for the tall one: 3. The next frame
    // sends nothing.
    EXPECT_EQ(device.uploads, 2 * first + 1);
    EXPECT_THAT(Painted(), ElementsAre(1, 2));
    EXPECT_EQ(device.uploads, 2 * first + 1);
}

TEST_F(RendererTest, AFrameRepeatsTheLastUntilItsQuadsOrArtChangeOrAShotIsAskedFor) {
    SpriteRenderer& square = Square(root, 1);
    Square(root, 2).GetNode().SetLocalPosition(-300, 0);
    Painted();
    Renderer::BuildFrame();
    EXPECT_TRUE(Renderer::RepeatsLastSubmit(device));
    // The same frame is no repeat for a device that was not the one last submitted to.
    EXPECT_FALSE(Renderer::RepeatsLastSubmit(RecordingDevice{}));
    Renderer::RequestCapture(Files::DataFolder() / "shot.png");
    // Nothing in the scene has changed here; the waiting capture alone forces a submit.
    EXPECT_FALSE(Renderer::RepeatsLastSubmit(device));
    Painted();
    // The same frame handed over twice is still what the next one is told apart from.
    Renderer::Submit(device);

    square.SetColor(Color::Hex(3 << 16));
    Renderer::BuildFrame();
    EXPECT_FALSE(Renderer::RepeatsLastSubmit(device));
    Painted();
    ASSERT_EQ(device.painted.Rects().size(), 1u);
    EXPECT_GT(device.painted.Rects()[0].width, 0);
    // Only the surroundings of the recoloured square are painted; square 2, 300 units to the left,
    // is not drawn into the region.
    EXPECT_LT(device.painted.Rects()[0].width, float(Screen::WindowSize().x) / 2);

    // Art still to be sent may change what quads that have not changed show.
    square.SetSprite(Sprite::Create("new", Bitmap(10, 10)));
    Renderer::BuildFrame();
    EXPECT_FALSE(Renderer::RepeatsLastSubmit(device));
    Painted();
    // The first of these two submits sends the new art, and the second finds nothing left to
    // change.
    Painted();
    EXPECT_TRUE(device.painted.IsEmpty());

    // A frame that repeats the last is not submitted, and the one built after it is still held against the last one
    // that was.
    Renderer::BuildFrame();
    EXPECT_TRUE(Renderer::RepeatsLastSubmit(device));
    square.SetColor(Color::Hex(5 << 16));
    Renderer::BuildFrame();
    EXPECT_FALSE(Renderer::RepeatsLastSubmit(device));
}

TEST_F(RendererTest, ChangesFarApartArePaintedApartAndOutlinedWhenThatIsAskedFor) {
    SpriteRenderer& low = Square(root, 1);
    low.GetNode().SetLocalPosition(-400, -400);
    SpriteRenderer& high = Square(root, 2);
    high.GetNode().SetLocalPosition(400, 1000);
    Painted();
    low.SetColor(Color::Hex(3 << 16));
    high.SetColor(Color::Hex(4 << 16));
    Painted();
    ASSERT_EQ(device.painted.Rects().size(), 2u);
    EXPECT_TRUE(device.outlined.IsEmpty());
    // A copy, because the next submit overwrites the device's region.
    const Region changed = device.painted;

    Renderer::SetShowPainted(true);
    low.SetColor(Color::Hex(5 << 16));
    high.SetColor(Color::Hex(6 << 16));
    Painted();
    // The squares changed colour but not place, so both the outlines and the paint match the
    // region of the earlier change.
    EXPECT_EQ(device.outlined, changed);
    EXPECT_EQ(device.painted, changed);
    // The outlines are painted over once they are no longer asked for.
    Renderer::SetShowPainted(false);
    Painted();
    EXPECT_TRUE(device.outlined.IsEmpty());
    // No square changed for this frame; the region is painted only to remove the outlines.
    EXPECT_EQ(device.painted, changed);
}

TEST_F(RendererTest, WhatFramesPaintIsCountedOnceForEachPixel) {
    const glm::ivec2 size = Screen::WindowSize();
    // A bar across and a bar down, that cross: painted as two rectangles, their crossing once.
    SpriteRenderer& across = Square(root, 1);
    across.SetSize({900, 20});
    SpriteRenderer& down = Square(root, 2);
    down.SetSize({20, 900});
    // The counts run on from test to test, so only differences between two readings mean anything.
    const Renderer::PaintCounts first = Renderer::PaintedSoFar();
    Painted();
    const Renderer::PaintCounts whole = Renderer::PaintedSoFar();
    EXPECT_EQ(whole.frames - first.frames, 1);
    // This device has not been given a frame before, so the first one covers the full window.
    EXPECT_EQ(whole.wholeFrames - first.wholeFrames, 1);
    EXPECT_EQ(whole.pixels - first.pixels, double(size.x) * double(size.y));

    across.SetColor(Color::Hex(3 << 16));
    down.SetColor(Color::Hex(4 << 16));
    Painted();
    const std::span<const Rect> rects = device.painted.Rects();
    ASSERT_EQ(rects.size(), 2u);
    // Without a real crossing, the sum below would hold even if shared pixels were counted twice.
    ASSERT_FALSE(rects[0].Intersection(rects[1]).IsEmpty());
    const Renderer::PaintCounts part = Renderer::PaintedSoFar();
    EXPECT_EQ(part.frames - whole.frames, 1);
    EXPECT_EQ(part.wholeFrames, whole.wholeFrames);
    // The crossing is in both areas and is taken off once. For bars of 900 by 20 at one pixel a
    // unit, with no margin, that is 18000 + 18000 - 400 = 35600.
    EXPECT_EQ(part.pixels - whole.pixels,
              double(rects[0].Area() + rects[1].Area() - rects[0].Intersection(rects[1]).Area()));

    // A frame that repeats the last is not submitted, and counts nothing.
    Renderer::BuildFrame();
    ASSERT_TRUE(Renderer::RepeatsLastSubmit(device));
    EXPECT_EQ(Renderer::PaintedSoFar().frames, part.frames);
}

TEST_F(RendererTest, ArtSentAgainIsPaintedAgainWhereItIsDrawnAndNowhereElse) {
    TextureSheet& sheet = TextureSheet::Shared();
    SheetSlot kept;
    SheetSlot replaced;
    ASSERT_TRUE(sheet.Place(kept, {8, 8}, [](GraphicsDevice&) { return Bitmap(8, 8); }));
    ASSERT_TRUE(sheet.Place(replaced, {8, 8}, [](GraphicsDevice&) { return Bitmap(8, 8); }));
    // Each drawn within a rim of its own, which filtering reaches into, as art on the sheet is.
    Renderer::SetOverlay([&](DrawList& list) {
        // Taking 6 by 6 from the middle of an 8 by 8 slot leaves a rim of one pixel on every side.
        list.AddSheetPart({10, 10, 20, 20}, kept.Uv({1, 1, 6, 6}));
        list.AddSheetPart({200, 300, 20, 20}, replaced.Uv({1, 1, 6, 6}));
    });
    Painted();
    Painted();
    ASSERT_TRUE(device.painted.IsEmpty());

    // A picture painted again in the same room, under the very same quad.
    const glm::ivec2 corner = replaced.corner;
    sheet.Free(replaced);
    ASSERT_TRUE(sheet.Place(replaced, {8, 8}, [](GraphicsDevice&) { return Bitmap(8, 8, Pixel{255, 0, 0, 255}); }));
    EXPECT_EQ(replaced.corner, corner);
    Renderer::BuildFrame();
    EXPECT_FALSE(Renderer::RepeatsLastSubmit(device));
    const int uploads = device.uploads;
    Painted();
    EXPECT_EQ(device.uploads, uploads + 1);
    // A union that equals the rectangle itself means that the rectangle already contains the whole
    // quad.
    EXPECT_TRUE(
        std::ranges::any_of(device.painted.Rects(), [](Rect rect) { return rect.Union({200, 300, 20, 20}) == rect; }));
    EXPECT_FALSE(device.painted.IsEverywhere());
    for (const Rect& rect : device.painted.Rects()) {
        EXPECT_FALSE(rect.Overlaps({10, 10, 20, 20}));
    }
    Painted();
    EXPECT_TRUE(device.painted.IsEmpty());
    Renderer::SetOverlay({});
}

TEST_F(RendererTest, AFrameWithMoreArtThanTheTextureHoldsIsStillDrawnWhole) {
    // Only one of these fits at full size.
    const Bitmap large(GraphicsDevice::kTextureWidth / 2, GraphicsDevice::kTextureHeight / 2);
    for (const int id : {1, 2}) {
        SpriteRenderer& square = Square(root, id);
        square.SetSprite(Sprite::Create("large", large));
        // Drawn at the sprite's own size, so the square calls for the picture at full resolution.
        square.SetSize(square.Sprite().Size());
    }
    EXPECT_THAT(Painted(), ElementsAre(1, 2));
    EXPECT_THAT(Painted(), ElementsAre(1, 2));
    // The count covers both frames: drawing two pictures twice costs two uploads, not four.
    EXPECT_EQ(device.uploads, 2);
}

// The line is given no duration and the ray one second. Painting does not use up that time, but
// running a frame does, so the line and the gizmo are gone after one frame and the ray after a
// further second.
TEST_F(RendererTest, DebugLinesLastTheirTimeAndGizmosOneFrame) {
    DebugLines::DrawLine({0, 0, 0}, {9, 9, 0}, Color::Hex(1 << 16));
    DebugLines::DrawRay({0, 0, 0}, {9, 9, 0}, Color::Hex(2 << 16), 1);
    Gizmos::SetCurrentColor(Color::Hex(3 << 16));
    Gizmos::DrawCube({9, 9, 0}, Vec3(1));
    EXPECT_THAT(Painted(), ElementsAre(3, 1, 2));
    Testing::RunFrames();
    EXPECT_THAT(Painted(), ElementsAre(2));
    Testing::RunSeconds(1);
    EXPECT_THAT(Painted(), ElementsAre());
}

TEST(Sprite, BakedArtIsFoundAndAMissingKeyIsLoggedOnce) {
    // Must exist before the first lookup, or the message would be logged before anything listens.
    const Testing::LogCapture log;
    const Sprite coin = Sprite::Find("icons/coin");
    EXPECT_EQ(coin.PixelAt(coin.Size() / 2.0f).a, 1);
    // Left of the middle the coin is more red than blue, which shows that colour was read and not
    // just coverage.
    EXPECT_GT(coin.PixelAt(coin.Size() * Vec2(0.2f, 0.5f)).r, coin.PixelAt(coin.Size() * Vec2(0.2f, 0.5f)).b);
    EXPECT_EQ(coin.PixelAt({0, 0}), Color::Clear());

    EXPECT_FALSE(Sprite::Find("icons/nothing"));
    EXPECT_EQ(Sprite::Find("icons/nothing").Size(), Vec2(0));
    // The key was looked up twice above, yet the second miss adds no message.
    EXPECT_EQ(log.Count("icons/nothing"), 1);
}

TEST(Sprite, ItsPixelsReadBackAsBakedAndAMadeSpriteKeepsItsShape) {
    const Sprite coin = Sprite::Find("icons/coin");
    const Bitmap baked = coin.Pixels();
    ASSERT_GT(baked.width, 0);
    const Vec2 middle = coin.Size() / 2.0f;
    // Scales art units to pixels and turns the row over, because a sprite counts upwards from the
    // bottom and a bitmap downwards from the top.
    const Pixel centre = baked.At(int(middle.x * float(baked.width) / coin.Size().x),
                                  baked.height - 1 - int(middle.y * float(baked.height) / coin.Size().y));
    EXPECT_EQ(float(centre.a) / 255, coin.PixelAt(middle).a);
    EXPECT_EQ(baked.At(0, 0).a, 0) << "a corner of a round coin";

    Bitmap pixels(3, 2);
    pixels.At(2, 0) = {255, 0, 0, 255};
    const Sprite made =
        Sprite::Create("made", pixels, {.size = {6, 4}, .pivot = {0, 1}, .pixelsPerUnit = 2, .borders = {1, 0, 1, 0}});
    EXPECT_EQ(made.Pixels().pixels, pixels.pixels);
    EXPECT_EQ(made.Size(), Vec2(6, 4));
    EXPECT_EQ(made.Pivot(), Vec2(0, 1));
    EXPECT_EQ(made.PixelsPerUnit(), 2);
    EXPECT_EQ(made.Borders(), (SpriteBorders{1, 0, 1, 0}));
    // Across, 5.5 * 3 / 6 is 2.75, so column 2; upwards, 3.5 * 2 / 4 is 1.75, so row 1 from the
    // bottom, which is row 0 of the bitmap. That is the one pixel painted red above.
    EXPECT_EQ(made.PixelAt({5.5f, 3.5f}), Color::Red()) << "the top right, drawn at two art units a pixel";

    // With no shape given, a pixel is one art unit and the size follows from the bitmap.
    EXPECT_EQ(Sprite::Create("plain", pixels).Size(), Vec2(3, 2));
    EXPECT_TRUE(Sprite().Pixels().pixels.empty());
}

TEST(Atlas, ADamagedIndexIsReportedAndGivesNoSpriteOutsideItsPage) {
    // The first index is empty and the last breaks off inside an entry. The second names page 1
    // where there is only page 0, and the third has a piece 4 wide starting at 6, which would end
    // at 10 on a page 8 wide.
    for (const char* index : {"", "1\n8 8\n\"a\" 1 0 0 4 4 4 4 0 0 0 0 0 0 100",
                              "1\n8 8\n\"a\" 0 6 0 4 4 4 4 0 0 0 0 0 0 100", "1\n8 8\n\"a\" 0 0"}) {
        // A new capture for each index, so that the count of one starts afresh.
        const Testing::LogCapture log;
        // Written before the atlas is made, since the atlas reads the index from this folder.
        Files::Write(AtlasFormat::kIndexFile, index);
        EXPECT_EQ(Atlas(Files::DataFolder()).Find("a"), nullptr) << index;
        EXPECT_EQ(log.Count("damaged"), 1) << index;
    }
}

}  // namespace
}  // namespace Engine
