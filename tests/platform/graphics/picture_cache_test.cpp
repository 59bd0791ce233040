#include "engine/ui/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_sheet.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "game/kit/kit.h"
#include "platform/graphics/gl_window.h"
#include "support/frames.h"
#include "support/panel_screen.h"

namespace Platform {
namespace {

using namespace Engine;

// The most that any channel of any pixel differs by.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i];
        const Pixel q = b.pixels[i];
        largest =
            std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
    return largest;
}

// Home's play button, on a screen of the reference size.
class PicturedPlayButton : public testing::Test {
protected:
    PicturedPlayButton() { Renderer::SetOverlay({}); }

    Node& PlayButton(const char* text = "Level 1") {
        const auto play =
            Game::Kit::Button(screen.GetNode(), "PlayButton", text, {.hue = Game::Kit::Hue::Green, .size = {600, 184}});
        play.node.Add<PictureCache>();
        return play.node;
    }

    Bitmap Frame() {
        Renderer::BuildFrame();
        Renderer::Submit(window.Device());
        return window.Device().ReadSurface();
    }

    // Runs a frame and draws it, then draws the same moment whole, with every subtree as it is.
    int DifferenceFromWhole() {
        Testing::RunFrames();
        const Bitmap pictured = Frame();
        Renderer::SetDrawWhole(true);
        const Bitmap whole = Frame();
        Renderer::SetDrawWhole(false);
        return LargestDifference(pictured, whole);
    }

    GlWindow window{{.size = {1080, 1920}, .offscreen = true}};
    Testing::PanelScreen& screen = Testing::PanelScreen::Create();
};

TEST_F(PicturedPlayButton, APictureShowsItsSubtreeJustAsItIsDrawnInThePoseThatItWasPaintedIn) {
    struct Pose {
        float scale;
        float shift;  // In pixels, which are canvas units here.
        float angle;
    };
    // Edges on pixels' centres, a pulse's largest and smallest scale, and a turn.
    for (const Pose pose :
         {Pose{1, 0, 0}, Pose{1, 0.5f, 0}, Pose{1.03f, 0.25f, 0}, Pose{0.97f, 0.5f, 0}, Pose{1, 0.25f, 8}}) {
        SCOPED_TRACE(testing::Message() << pose.scale << " " << pose.shift << " " << pose.angle);
        Node& play = PlayButton();
        play.SetLocalScale(pose.scale);
        play.SetAnchoredPosition(Vec2(pose.shift));
        play.SetLocalAngle(pose.angle);
        const PictureCache& cache = *play.Get<PictureCache>();
        ASSERT_TRUE(Testing::RunUntil(
            [&] {
                Frame();
                return cache.WasPictured();
            },
            1));
        EXPECT_TRUE(cache.WasShownAsPainted());
        EXPECT_LE(DifferenceFromWhole(), 1);
        play.Destroy();
        Testing::RunFrames();
    }
}

TEST_F(PicturedPlayButton, OneThatWasPartlyOffTheScreenIsShownWholeOnceItIsOnIt) {
    // As on a page that slides in: each side of the screen, then a place on it that is no whole number of pixels
    // away, and one that is.
    for (const Vec2 off : {Vec2{660, 0}, Vec2{-660, 0}, Vec2{0, 1000}, Vec2{0, -1000}}) {
        for (const Vec2 on : {Vec2{0.5f, 0.25f}, Vec2{0, 0}}) {
            SCOPED_TRACE(testing::Message() << off.x << "," << off.y << " then " << on.x << "," << on.y);
            Node& play = PlayButton();
            const PictureCache& cache = *play.Get<PictureCache>();
            play.SetAnchoredPosition(off);
            for (int frame = 0; frame < 6; ++frame) {
                Testing::RunFrames();
                Frame();
            }
            EXPECT_LE(DifferenceFromWhole(), 1);
            play.SetAnchoredPosition(on);
            for (int frame = 0; frame < 6; ++frame) {
                Testing::RunFrames();
                Frame();
            }
            EXPECT_TRUE(cache.WasPictured());
            EXPECT_LE(DifferenceFromWhole(), 1);
            play.Destroy();
            Testing::RunFrames();
        }
    }
}

TEST_F(PicturedPlayButton, OnceItHasHeldStillEachPoseOfAMotionOnItOrAboveItIsShownAsPaintedInIt) {
    enum class Motion { kPulse, kPulseAbove, kBobAbove };
    for (const Motion motion : {Motion::kPulse, Motion::kPulseAbove, Motion::kBobAbove}) {
        SCOPED_TRACE(int(motion));
        // Above it: a node that stands where the button does and holds it.
        Node& holder = Game::Kit::Box(screen.GetNode(), "Holder", {600, 184});
        Node& play = PlayButton();
        play.SetParent(&holder, Keep::Local);
        Node& moved = motion == Motion::kPulse ? play : holder;
        if (motion == Motion::kBobAbove) {
            Game::Kit::Bob(moved, 8, 1.6f);
        } else {
            Game::Kit::Pulse(moved, 0.03f, 1.6f);
        }
        const PictureCache& cache = *play.Get<PictureCache>();
        // Settled, and two beats for each of its poses to come back and be painted.
        for (int frame = 0; frame < 120 + 2 * 96 + 4; ++frame) {
            Testing::RunFrames();
            Frame();
        }
        const size_t pictures = cache.PictureCount();
        const int64_t painted = cache.PaintCount();
        // Over the next beat every frame shows a picture painted in its pose, at most one for each pose that the beat
        // takes, and none is painted again.
        std::vector<Mat4> poses;
        for (int frame = 0; frame < 96; ++frame) {
            SCOPED_TRACE(frame);
            Testing::RunFrames();
            Frame();
            EXPECT_TRUE(cache.WasShownAsPainted());
            if (std::ranges::find(poses, play.WorldMatrix()) == poses.end()) poses.push_back(play.WorldMatrix());
            if (frame % 8 == 0) {
                Renderer::SetDrawWhole(true);
                const Bitmap pictured = window.Device().ReadSurface();
                EXPECT_LE(LargestDifference(pictured, Frame()), 1);
                Renderer::SetDrawWhole(false);
            }
        }
        EXPECT_LE(pictures, poses.size());
        EXPECT_EQ(cache.PictureCount(), pictures);
        EXPECT_EQ(cache.PaintCount(), painted);
        // Before it settled, the parent's pulse had it painted again only while it grew past the largest scale yet.
        if (motion == Motion::kPulseAbove) EXPECT_LE(painted, int64_t(pictures) + 10);
        holder.Destroy();
        Testing::RunFrames();
    }
}

TEST_F(PicturedPlayButton, OneWhoseParentGrowsToRestIsShownAsPaintedAtRestAtOnce) {
    // As a panel that pops in: the parent's scale eases from a half to its rest, one step a frame.
    Node& holder = Game::Kit::Box(screen.GetNode(), "Holder", {600, 184});
    Node& play = PlayButton();
    play.SetParent(&holder, Keep::Local);
    const PictureCache& cache = *play.Get<PictureCache>();
    for (int frame = 0; frame <= 20; ++frame) {
        const float left = 1 - float(frame) / 20;
        holder.SetLocalScale(1 - 0.5f * left * left);
        Testing::RunFrames();
        Frame();
    }
    for (int frame = 0; frame < 4; ++frame) {
        Testing::RunFrames();
        Frame();
    }
    EXPECT_TRUE(cache.WasShownAsPainted());
    EXPECT_LE(DifferenceFromWhole(), 1);
}

TEST_F(PicturedPlayButton, APoseARoundingAwayFromOnePaintedGetsAPictureOfItsOwn) {
    // A glyph's edge is steep: at this scale, one bit more moves an edge of "Level 20" across a pixel's centre, which
    // a picture of the one shows 18 levels off the other. The pulse's two scales on either side of its smallest, the
    // sines of 225 and 315 degrees, part so at home.
    Node& play = PlayButton("Level 20");
    play.SetAnchoredPosition({0, -623});
    const float painted = 0.9775f;
    const float twin = std::nextafter(painted, 2.0f);
    const PictureCache& cache = *play.Get<PictureCache>();
    const auto show = [&](float scale) {
        play.SetLocalScale(scale);
        Testing::RunFrames();
        const Bitmap shown = Frame();
        EXPECT_TRUE(cache.WasShownAsPainted());
        Renderer::SetDrawWhole(true);
        EXPECT_LE(LargestDifference(shown, Frame()), 1);
        Renderer::SetDrawWhole(false);
    };
    // Settled, so that a pose that holds gets a picture of its own.
    play.SetLocalScale(painted);
    for (int frame = 0; frame < 130; ++frame) {
        Frame();
    }
    show(painted);
    show(twin);
    EXPECT_EQ(cache.PictureCount(), 2u);
    show(painted);
    EXPECT_EQ(cache.PictureCount(), 2u);
}

TEST_F(PicturedPlayButton, APictureThatIsPaintedAgainTakesNoNewRoomAndOneThatGoesGivesItsRoomBack) {
    TextureSheet& sheet = TextureSheet::Shared();
    Frame();
    const int64_t before = sheet.PixelsInUse();
    Node& play = PlayButton();
    Label& clock = Game::Kit::Text(play, "Clock", "0:00", Game::Kit::Type::kSmall);
    const PictureCache& cache = *play.Get<PictureCache>();
    // A label that ticks inside it: each time the picture is painted again once the label has held still.
    const auto tick = [&](int second) {
        clock.SetText("0:0" + std::to_string(second % 10));
        for (int frame = 0; frame < 4; ++frame) {
            Testing::RunFrames();
            Frame();
        }
        EXPECT_TRUE(cache.WasShownAsPainted());
        EXPECT_EQ(cache.PictureCount(), 1u);
    };
    // Once every digit has been drawn, the sheet holds all that it will.
    for (int second = 0; second < 10; ++second) {
        tick(second);
    }
    const int64_t inUse = sheet.PixelsInUse();
    const int rows = sheet.Rows();
    for (int second = 10; second < 60; ++second) {
        tick(second);
        if (second % 10 == 9) ASSERT_EQ(sheet.PixelsInUse(), inUse) << second;
    }
    EXPECT_EQ(sheet.Rows(), rows);
    EXPECT_FALSE(sheet.HasOverflowed());
    // Once when it was first drawn, and once for each tick after that.
    EXPECT_EQ(cache.PaintCount(), 60);

    play.Destroy();
    Testing::RunFrames();
    EXPECT_LT(sheet.PixelsInUse(), inUse);
    EXPECT_GT(sheet.PixelsInUse(), before) << "its art and lettering stay";
}

// A subtree that draws nothing, as one whose graphics have not come yet: nothing is shown for it and it reaches
// nowhere.
TEST_F(PicturedPlayButton, OneThatDrawsNothingShowsNothing) {
    Node& empty = screen.GetNode().AddChild("Empty");
    const PictureCache& cache = empty.Add<PictureCache>();
    for (int frame = 0; frame < 4; ++frame) {
        Testing::RunFrames();
        Frame();
    }
    EXPECT_FALSE(cache.WasPictured());
    EXPECT_TRUE(cache.DrawnBounds().IsEmpty());
    EXPECT_EQ(DifferenceFromWhole(), 0);
}

// A group in the scene that slides by parts of a pixel, as a shelf on a conveyor does, starting partly out of view: it
// is painted once, whole, and each pose shows it just as it would be drawn moved by the nearest whole pixels from the
// pose that it was painted in; what it holds changing has it painted again.
TEST(SlidingPicture, IsPaintedOnceWholeAndShownOnTheNearestWholePixels) {
    GlWindow window{{.size = {270, 480}, .offscreen = true}};
    Screen::SetWindowSize(window.PixelSize());
    Renderer::SetOverlay({});
    Node& camera = Node::Create("Camera");
    camera.Add<Camera>();
    const float unitsPerPixel = Camera::MainView().height / float(window.PixelSize().y);
    Node& shelf = Node::Create("Shelf");
    shelf.Add<SortingGroup>();
    PictureCache& cache = shelf.Add<PictureCache>();
    cache.SetFollowsWholePixels(true);
    const auto square = [&](const char* name, Vec2 size, Color color, int order) -> Node& {
        auto& sprite = shelf.AddChild(name).Add<SpriteRenderer>();
        sprite.SetSprite(Sprite::White());
        sprite.SetSize(size);
        sprite.SetColor(color);
        sprite.SetSortingOrder(order);
        return sprite.GetNode();
    };
    square("Plate", {400, 240}, Color::Red(), 0);
    Node& mark = square("Mark", {120, 120}, Color(0, 0, 1, 0.6f), 1);
    mark.SetLocalPosition(60, 20);
    mark.SetLocalAngle(20);

    // A quarter of the plate lies left of the view, and the shelf off a pixel's edge.
    const Vec2 start{Camera::MainView().x + 100 + 0.35f * unitsPerPixel, 0};
    const auto show = [&](Vec2 at) {
        shelf.SetLocalPosition(at.x, at.y);
        Testing::RunFrames();
        Renderer::BuildFrame();
        Renderer::Submit(window.Device());
        return window.Device().ReadSurface();
    };
    const auto whole = [&](Vec2 at) {
        Renderer::SetDrawWhole(true);
        const Bitmap bitmap = show(at);
        Renderer::SetDrawWhole(false);
        return bitmap;
    };
    // A first frame on this device, without the shelf, lets the next ones show pictures.
    shelf.SetActive(false);
    show(start);
    shelf.SetActive(true);
    for (int frame = 0; frame < 40; ++frame)
        show(start);
    ASSERT_TRUE(cache.WasPictured());
    EXPECT_EQ(cache.PaintCount(), 1);

    // 2.3 pixels a frame, shown from the one picture moved by whole pixels.
    std::vector<std::pair<Vec2, Bitmap>> shown;
    for (int frame = 1; frame <= 60; ++frame) {
        const Vec2 at = start + Vec2(2.3f * unitsPerPixel * float(frame), 0);
        shown.emplace_back(at, show(at));
        EXPECT_TRUE(cache.WasPictured()) << frame;
    }
    EXPECT_EQ(cache.PaintCount(), 1);
    for (size_t i = 0; i < shown.size(); i += 7) {
        SCOPED_TRACE(i);
        const Vec2 snapped = start + glm::round((shown[i].first - start) / unitsPerPixel) * unitsPerPixel;
        EXPECT_LE(LargestDifference(whole(snapped), shown[i].second), 2);
    }

    // The mark turns green as it slides on by whole pixels: drawn as it is until it has held still, then painted again.
    mark.Get<SpriteRenderer>()->SetColor(Color(0, 1, 0, 0.6f));
    Vec2 at = shown.back().first;
    Bitmap last;
    for (int frame = 0; frame < 40; ++frame) {
        at.x += 2 * unitsPerPixel;
        last = show(at);
    }
    EXPECT_TRUE(cache.WasPictured());
    EXPECT_EQ(cache.PaintCount(), 2);
    EXPECT_LE(LargestDifference(whole(at), last), 2);
    shelf.Destroy();
    camera.Destroy();
    Testing::RunFrames();
}

}  // namespace
}  // namespace Platform
