#include "platform/graphics/gl_device.h"

#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/renderer.h"
#include "engine/render/texture_sheet.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/storage/files.h"
#include "engine/text/text_block.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/picture_cache.h"
#include "platform/graphics/gl_window.h"
#include "support/frames.h"

namespace Platform {
namespace {

using namespace Engine;

// Each step, shown again painted whole, must look as it did when only what changed was painted.
template <class Show>
void ExpectSameAsPaintedWhole(const std::vector<Bitmap>& painted, Show show) {
    Renderer::SetDrawWhole(true);
    for (size_t i = 0; i < painted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(painted[i].pixels, show(i).pixels);
    }
    Renderer::SetDrawWhole(false);
}

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The window is wider than the screen may be: 80 x 100 pixels, with bars of 10 at the sides.
class GlDeviceTest : public testing::Test {
protected:
    void Show(std::function<void(DrawList&)> draw) {
        Screen::SetWindowSize(window.PixelSize());
        Renderer::SetOverlay(std::move(draw));
        Renderer::BuildFrame();
        Renderer::Submit(window.Device());
        surface = window.Device().ReadSurface();
    }

    Pixel At(int x, int y) const { return surface.At(x + 10, 99 - y); }

    GlWindow window{{.size = {100, 100}, .offscreen = true}};
    Bitmap surface;
};

TEST_F(GlDeviceTest, SpritesAreUprightBlendedAndKeptOffTheBars) {
    Bitmap redOnTop(20, 20, kWhite);
    std::fill_n(redOnTop.pixels.begin(), 20 * 10, kRed);
    const Sprite flag = Sprite::Create("flag", redOnTop);
    Show([&](DrawList& list) {
        list.AddSprite(Sprite::White(), {-50, 90, 200, 10});
        list.AddSprite(flag, {0, 0, 20, 20});
        list.AddSprite(flag, {20, 0, 20, 20}, {.grey = 1});
        list.AddSprite(flag, {40, 0, 4, 4});
        list.AddSprite(Sprite::White(), {0, 10, 5, 10}, {.tint = Color::Blue(), .additive = true});
        list.AddSprite(Sprite::White(), {0, 0, 5, 10}, {.tint = Color::Black().WithAlpha(0.2f)});
    });
    EXPECT_EQ(At(19, 19), kRed);
    EXPECT_EQ(At(19, 0), kWhite);
    EXPECT_EQ(At(30, 15), (Pixel{76, 76, 76, 255}));
    EXPECT_EQ(At(43, 3), kRed);
    EXPECT_EQ(At(2, 15), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(At(2, 5), (Pixel{204, 204, 204, 255}));
    EXPECT_EQ(At(0, 95), kWhite);
    EXPECT_EQ(At(-1, 95), At(85, 50));
    EXPECT_NE(At(-1, 95), kWhite);
}

TEST_F(GlDeviceTest, PicturesKeepTheirPlaceWhenTheTextureGrowsUnderThem) {
    const Sprite red = Sprite::Create("red", Bitmap(20, 20, kRed));
    Show([&](DrawList& list) { list.AddSprite(red, {0, 0, 20, 20}); });
    ASSERT_EQ(At(10, 10), kRed);
    // Leftovers of earlier screens reach below the rows that the texture starts with.
    SheetSlot leftover;
    ASSERT_TRUE(TextureSheet::Shared().Place(leftover, {GraphicsDevice::kTextureWidth, 1100}, [](GraphicsDevice&) {
        return Bitmap(GraphicsDevice::kTextureWidth, 1100);
    }));
    const Sprite blue = Sprite::Create("blue", Bitmap(20, 20, kBlue));
    Show([&](DrawList& list) {
        list.AddSprite(red, {0, 0, 20, 20});
        list.AddSprite(blue, {40, 0, 20, 20});
    });
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(50, 10), kBlue);
}

// A software rasteriser keeps its textures on the program's heap, and fills a new one as it makes it: the larger
// texture must not take its memory while the driver still holds the smaller one.
TEST_F(GlDeviceTest, TheTextureThatGrowsTakesItsMemoryOnlyOnceTheSmallerOneIsGone) {
#if defined(__GLIBC__)
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        return int64_t(heap.uordblks + heap.hblkhd);
    };
    const Sprite red = Sprite::Create("red", Bitmap(20, 20, kRed));
    Show([&](DrawList& list) { list.AddSprite(red, {0, 0, 20, 20}); });
    SheetSlot leftover;
    ASSERT_TRUE(TextureSheet::Shared().Place(leftover, {16, 1100}, [](GraphicsDevice&) { return Bitmap(16, 1100); }));
    const int64_t before = heapInUse();
    TextureSheet::Shared().Upload(window.Device());
    // The whole texture takes four times what the first rows did; with both held at once, the heap would grow by all of
    // it.
    constexpr int64_t kWhole = int64_t(GraphicsDevice::kTextureWidth) * GraphicsDevice::kTextureHeight * 4;
    EXPECT_LT(heapInUse() - before, kWhole * 7 / 8);
    Show([&](DrawList& list) { list.AddSprite(red, {0, 0, 20, 20}); });
    EXPECT_EQ(At(10, 10), kRed);
#else
    GTEST_SKIP() << "the heap's use is read from the C library's own count";
#endif
}

TEST_F(GlDeviceTest, MasksNestInvertAndLeaveNoTraceWhenTheirBitsAreUsedAgain) {
    const auto mask = [](DrawList& list, Rect shape, MaskMode mode) {
        list.BeginMask();
        list.AddSprite(Sprite::White(), shape);
        list.EndMask(mode);
    };
    Show([&](DrawList& list) {
        mask(list, {0, 0, 40, 100}, MaskMode::Inside);
        for (int i = 0; i < 20; ++i) {
            mask(list, {0, 0, 80, 100}, MaskMode::Inside);
            list.PopMask();
        }
        mask(list, {20, 20, 40, 20}, MaskMode::Outside);
        list.AddSprite(Sprite::White(), {0, 0, 80, 50});
        list.PopMask();
        list.PopMask();
        list.AddSprite(Sprite::White(), {70, 90, 10, 10});
    });
    EXPECT_EQ(At(10, 30), kWhite);
    EXPECT_EQ(At(30, 30), kBlack);
    EXPECT_EQ(At(70, 30), kBlack);
    EXPECT_EQ(At(10, 70), kBlack);
    EXPECT_EQ(At(75, 95), kWhite);
}

TEST_F(GlDeviceTest, ALetterIsSolidInsideAnOutlineOfTheAskedWidth) {
    TextBlock block;
    block.SetStyle({.size = 80, .outlineColor = Color::Red(), .outlineWidth = 0.1f});
    block.SetText("I");
    Show([&](DrawList& list) { block.Draw(list, {0, 0, 80, 100}); });
    int outline = 0;
    for (int x = 0; x < 40; ++x) {
        outline += At(x, 50) == kRed;
    }
    EXPECT_NEAR(outline, 7.5, 0.5);
    EXPECT_EQ(At(40, 50), kWhite);
    EXPECT_EQ(At(18, 50), kBlack);
}

TEST_F(GlDeviceTest, AFrameThatChangesALittleLooksJustAsIfPaintedWhole) {
    // A square that moves, partly within a mask, over a sprite that is sampled between its texels, and one over all
    // of them. What lies below a change is kept and put back by a copy, so each step changes a different layer: the
    // top alone, again and far away, the masked one, the one at the bottom, and the top again.
    Bitmap stripes(4, 4, kWhite);
    std::fill_n(stripes.pixels.begin(), 8, kRed);
    const Sprite striped = Sprite::Create("striped", stripes);
    struct Step {
        float masked, top, topY, below;
    };
    const std::vector<Step> steps{{0, 0, 60, 0.5f},    {2, 0, 60, 0.5f},    {5.5f, 0, 60, 0.5f}, {5.5f, 3, 60, 0.5f},
                                  {5.5f, 6, 62, 0.5f}, {5.5f, 50, 5, 0.5f}, {9, 50, 5, 0.5f},    {9, 50, 5, 0.8f},
                                  {9, 51, 6, 0.8f},    {9, 52, 6, 0.8f}};
    const auto scene = [&](Step step) {
        return [&striped, step](DrawList& list) {
            list.AddSprite(striped, {0, 0, 80, 100}, {.tint = Color::White().WithAlpha(step.below)});
            list.AddSprite(Sprite::White(), {0, 50, 80, 30}, {.tint = Color::Blue().WithAlpha(0.3f)});
            list.BeginMask();
            list.AddSprite(Sprite::White(), {10, 10, 30, 30});
            list.EndMask();
            list.AddSprite(Sprite::White(), {step.masked, 20, 10.5f, 10}, {.tint = Color::Blue()});
            list.PopMask();
            list.AddSprite(Sprite::White(), {step.top, step.topY, 10, 10}, {.tint = Color::Red(), .grey = 0.5f});
            list.AddSprite(Sprite::White(), {step.top + 2, step.topY + 2, 10, 10},
                           {.tint = Color::Black().WithAlpha(0.4f)});
        };
    };
    std::vector<Bitmap> painted;
    std::vector<int> ages;
    for (const Step& step : steps) {
        Show(scene(step));
        painted.push_back(surface);
        ages.push_back(window.Device().SurfaceAge());
    }
    EXPECT_EQ(painted[2].At(22, 74), (Pixel{0, 0, 255, 255}));
    // The sprite at the bottom changes everywhere: that frame goes straight onto the surface, and the next into the
    // device's copy again.
    EXPECT_EQ(ages[7], 0);
    EXPECT_EQ(ages[8], 1);
    Renderer::SetDrawWhole(true);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        Show(scene(steps[i]));
        EXPECT_EQ(painted[i].pixels, surface.pixels);
    }
    Renderer::SetDrawWhole(false);
}

TEST(GlDeviceWideTest, WhatIsKeptBelowAChangeFollowsChangesFarBelowItAndGoesWithOnesWhereItLies) {
    // On a surface wide enough for changes far apart to be painted apart: a square at the top changes colour while,
    // low down, a square far from it comes and goes, which changes how many quads lie below the top, and then the
    // layer under the top changes where the top lies.
    GlWindow window{{.size = {400, 400}, .offscreen = true}};
    Screen::SetWindowSize(window.PixelSize());
    struct Step {
        bool far;
        float grey;
        float under;
    };
    const std::vector<Step> steps{{false, 0.5f, 0.3f}, {false, 0.2f, 0.3f}, {true, 0.7f, 0.3f},  {true, 0.4f, 0.3f},
                                  {false, 0.1f, 0.3f}, {false, 0.6f, 0.3f}, {false, 0.6f, 0.9f}, {false, 0.3f, 0.9f}};
    const auto show = [&](Step step) {
        Renderer::SetOverlay([step](DrawList& list) {
            list.AddSprite(Sprite::White(), {0, 0, 400, 400}, {.tint = Color::Blue()});
            if (step.far) list.AddSprite(Sprite::White(), {180, 360, 20, 20}, {.tint = Color::Red()});
            list.AddSprite(Sprite::White(), {30, 30, 60, 60}, {.tint = Color::White().WithAlpha(step.under)});
            list.AddSprite(Sprite::White(), {40, 40, 20, 20}, {.tint = Color::Red(), .grey = step.grey});
        });
        Renderer::BuildFrame();
        Renderer::Submit(window.Device());
        return window.Device().ReadSurface();
    };
    std::vector<Bitmap> painted;
    for (const Step& step : steps) {
        painted.push_back(show(step));
    }
    ExpectSameAsPaintedWhole(painted, [&](size_t i) { return show(steps[i]); });
}

TEST(GlDeviceWideTest, AMaskThatComesOrGoesIsPaintedWhereItIsAndNoWhereElse) {
    // A band of light in a mask that comes, moves and goes over a square, under a see-through square, before two masks
    // that are always there, whose stencil bits it changes; and a square that goes from one of those to the other.
    GlWindow window{{.size = {400, 400}, .offscreen = true}};
    Screen::SetWindowSize(window.PixelSize());
    struct Step {
        bool shine;
        float band;
        bool inFirst;
    };
    const std::vector<Step> steps{{false, 0, true}, {true, 0, true},   {true, 40, true},  {false, 0, true},
                                  {true, 20, true}, {true, 20, false}, {false, 0, false}, {false, 0, true}};
    const auto masked = [](DrawList& list, Rect shape, auto content) {
        list.BeginMask();
        list.AddSprite(Sprite::White(), shape);
        list.EndMask();
        content();
        list.PopMask();
    };
    const auto show = [&](Step step) {
        Renderer::SetOverlay([step, masked](DrawList& list) {
            list.AddSprite(Sprite::White(), {0, 0, 400, 400}, {.tint = Color::Blue()});
            list.AddSprite(Sprite::White(), {40, 40, 120, 60}, {.tint = Color::Green()});
            if (step.shine) {
                masked(list, {40, 40, 120, 60}, [&] {
                    list.AddSprite(Sprite::White(), {20 + step.band, 30, 30, 80},
                                   {.tint = Color::White().WithAlpha(0.5f), .additive = true});
                });
            }
            list.AddSprite(Sprite::White(), {60, 50, 30, 30}, {.tint = Color::Red().WithAlpha(0.4f)});
            const Rect square{250, 240, 60, 20};
            masked(list, {250, 250, 80, 80}, [&] {
                list.AddSprite(Sprite::White(), {240, 260, 60, 20}, {.tint = Color::Red()});
                if (step.inFirst) list.AddSprite(Sprite::White(), square, {.tint = Color::White()});
            });
            masked(list, {220, 220, 40, 40}, [&] {
                if (!step.inFirst) list.AddSprite(Sprite::White(), square, {.tint = Color::White()});
            });
        });
        Renderer::BuildFrame();
        Renderer::Submit(window.Device());
        return window.Device().ReadSurface();
    };
    std::vector<Bitmap> painted;
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        painted.push_back(show(steps[i]));
        // Not painted whole, which would have left the surface to be painted whole again.
        if (i > 0) EXPECT_EQ(window.Device().SurfaceAge(), 1);
    }
    ExpectSameAsPaintedWhole(painted, [&](size_t i) { return show(steps[i]); });
}

TEST(GlDeviceWideTest, RectanglesThatOverlapArePaintedOnceWhereTheyCross) {
    // Two see-through bars that cross, one over the other, both changing: the two rectangles to paint overlap where
    // they cross, and each is put back from what lies below it there, or painted from nothing where the patch below
    // one of them changes.
    GlWindow window{{.size = {400, 400}, .offscreen = true}};
    Screen::SetWindowSize(window.PixelSize());
    const auto show = [&](int step) {
        Renderer::SetOverlay([step](DrawList& list) {
            list.AddSprite(Sprite::White(), {90, 40, 40, 100}, {.tint = step < 3 ? Color::Blue() : Color::Green()});
            list.AddSprite(Sprite::White(), {100, 50, 20, 300}, {.tint = Color::Red().WithAlpha(0.2f + 0.1f * step)});
            list.AddSprite(Sprite::White(), {50, 200, 300, 20}, {.tint = Color::White().WithAlpha(0.6f - 0.1f * step)});
        });
        Renderer::BuildFrame();
        Renderer::Submit(window.Device());
        return window.Device().ReadSurface();
    };
    std::vector<Bitmap> painted;
    for (int step = 0; step < 5; ++step) {
        painted.push_back(show(step));
    }
    ExpectSameAsPaintedWhole(painted, [&](size_t step) { return show(int(step)); });
}

TEST_F(GlDeviceTest, OnlyTheRectanglesToPaintArePaintedOverTheLastFrame) {
    for (const bool bars : {true, false}) {
        SCOPED_TRACE(bars ? "with bars" : "without bars");
        RenderFrame frame{.surfaceSize = {100, 100},
                          .viewport = bars ? Rect{10, 0, 80, 100} : Rect{0, 0, 100, 100},
                          .view = {0, 0, 80, 100},
                          .background = Color::Black(),
                          .barColor = Color::Blue()};
        frame.lasting = false;
        window.Device().Draw(frame);
        EXPECT_EQ(window.Device().SurfaceAge(), 0) << "a frame that is not to last is not kept";
        frame.lasting = true;
        window.Device().Draw(frame);
        EXPECT_EQ(window.Device().SurfaceAge(), 1);
        frame.paint = Region();
        window.Device().Draw(frame);
        frame.background = Color::White();
        frame.barColor = Color::Red();
        frame.paint = Region(Rect{5, 40, 20, 10});
        frame.paint.Add(Rect{75, 88, 10, 10});
        ASSERT_EQ(frame.paint.Rects().size(), 2u);
        window.Device().Draw(frame);
        surface = window.Device().ReadSurface();
        EXPECT_EQ(At(-3, 45), bars ? kRed : kWhite);
        EXPECT_EQ(At(5, 45), kWhite);
        EXPECT_EQ(At(-3, 80), bars ? kBlue : kBlack);
        EXPECT_EQ(At(20, 45), kBlack);
        EXPECT_EQ(At(5, 55), kBlack);
        EXPECT_EQ(At(67, 92), kWhite);
        EXPECT_EQ(At(40, 60), kBlack) << "nothing between the two is painted";
    }
}

// A window's back buffer of a given age. The test's surface keeps what it holds, so that only what the device paints
// again changes on it.
struct BackBufferOfAge final : PaintTarget {
    int age = 0;
    glm::ivec2 willPaint{};
    int Age() const override { return age; }
    void WillPaint(glm::ivec2 size) override { willPaint = size; }
};

TEST_F(GlDeviceTest, StraightIntoABackBufferEachRectangleIsPaintedAndWhatIsAskedIsOutlined) {
    BackBufferOfAge backBuffer;
    GlDevice device(&backBuffer);
    backBuffer.age = 3;
    EXPECT_EQ(device.SurfaceAge(), 3);
    RenderFrame frame{.surfaceSize = {100, 100},
                      .viewport = {0, 0, 100, 100},
                      .view = {0, 0, 100, 100},
                      .background = Color::Black()};
    device.Draw(frame);
    const auto colorAt = [&](int x, int y) { return surface.At(x, 99 - y); };
    // Each frame has a new background, but says where it is to be painted: what is painted takes its colour.
    frame.background = Color::White();
    frame.paint = Region(Rect{0, 0, 10, 10});
    frame.paint.Add(Rect{60, 60, 20, 20});
    frame.outline = Region(Rect{60, 60, 20, 20});
    device.Draw(frame);
    surface = device.ReadSurface();
    EXPECT_EQ(backBuffer.willPaint, frame.surfaceSize);
    EXPECT_EQ(colorAt(5, 5), kWhite);
    EXPECT_EQ(colorAt(30, 30), kBlack);
    EXPECT_EQ(colorAt(70, 70), kWhite);
    constexpr Pixel kMagenta{255, 0, 255, 255};
    EXPECT_EQ(colorAt(60, 70), kMagenta);
    EXPECT_EQ(colorAt(79, 79), kMagenta);
    EXPECT_EQ(colorAt(62, 70), kWhite);
    EXPECT_EQ(colorAt(9, 9), kWhite) << "only what is asked is outlined";

    // Nothing to paint: nothing is painted.
    frame.background = Color::Red();
    frame.paint = Region();
    frame.outline = Region();
    device.Draw(frame);
    surface = device.ReadSurface();
    EXPECT_EQ(colorAt(5, 5), kWhite);
    EXPECT_EQ(colorAt(60, 70), kMagenta);
}

// A plate with a mark on it that moves a whole pixel a frame, so that its picture lands on the surface texel for texel,
// while the mark changes colour, then size, then moves on the plate, then grows for a few frames on end: every frame
// must look just as if the plate and the mark were drawn as they are.
TEST(PictureCacheTest, APictureIsPaintedAgainWheneverWhatItHoldsChanges) {
    GlWindow window{{.size = {270, 480}, .offscreen = true}};
    Screen::SetWindowSize(window.PixelSize());
    Renderer::SetOverlay({});
    Node& camera = Node::Create("Camera");
    camera.Add<Camera>();
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    Node& plate = canvas.AddChild("Plate");
    plate.SetSizeDelta({200, 100});
    plate.Add<Image>().SetColor(Color::Red());
    const PictureCache& cache = plate.Add<PictureCache>();
    Node& mark = plate.AddChild("Mark");
    mark.Add<Image>().SetColor(Color::Blue());

    struct Step {
        Color color;
        Vec2 size;
        Vec2 place;
    };
    std::vector<Step> steps;
    for (const Step& step : {Step{Color::Blue(), {40, 40}, {0, 0}}, Step{Color::Green(), {40, 40}, {0, 0}},
                             Step{Color::Green(), {80, 40}, {0, 0}}, Step{Color::Green(), {80, 40}, {-40, 20}}}) {
        steps.insert(steps.end(), 6, step);
    }
    for (const float width : {88, 96, 104}) {
        steps.push_back({Color::Green(), {width, 40}, {-40, 20}});
    }
    steps.insert(steps.end(), 4, steps.back());
    std::vector<Bitmap> drawn;
    std::vector<bool> pictured;
    const auto show = [&](size_t index) {
        const Step& step = steps[index];
        plate.SetAnchoredPosition({4.0f * float(index), 0});  // Four canvas units to a pixel.
        mark.Get<Image>()->SetColor(step.color);
        mark.SetSizeDelta(step.size);
        mark.SetAnchoredPosition(step.place);
        Testing::RunFrames();
        Renderer::BuildFrame();
        Renderer::Submit(window.Device());
        return window.Device().ReadSurface();
    };
    // A first frame on this device, without the plate, lets the next ones show pictures.
    plate.SetActive(false);
    Testing::RunFrames();
    Renderer::BuildFrame();
    Renderer::Submit(window.Device());
    plate.SetActive(true);
    for (size_t i = 0; i < steps.size(); ++i) {
        drawn.push_back(show(i));
        pictured.push_back(cache.WasPictured());
    }
    // A step from what had held still is shown as a picture at once; what keeps changing is drawn as it is until it has
    // held still again.
    const std::string expected =
        "---ppp"
        "pppppp"
        "pppppp"
        "pppppp"
        "p--"
        "--pp";
    ASSERT_EQ(expected.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(pictured[i], expected[i] == 'p') << i;
    }

    Renderer::SetDrawWhole(true);
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(show(i).pixels, drawn[i].pixels);
        EXPECT_FALSE(cache.WasPictured());
    }
    Renderer::SetDrawWhole(false);
    canvas.Destroy();
    camera.Destroy();
    Testing::RunFrames();
}

TEST_F(GlDeviceTest, CaptureWritesAPngOrSaysThatItCouldNot) {
    Show({});
    EXPECT_TRUE(Renderer::Capture(window.Device(), Files::DataFolder() / "shot.png"));
    EXPECT_TRUE(Files::Read("shot.png").value_or("").starts_with("\x89PNG"));
    EXPECT_FALSE(Renderer::Capture(window.Device(), Files::DataFolder() / "no/folder.png"));
}

}  // namespace
}  // namespace Platform
