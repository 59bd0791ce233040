/*
 * Checks a dimming mask with a hole that frames a target, either a UI rectangle or a sprite in the
 * world. Focusing on a target switches the mask on, places the hole and, in the zooming form,
 * shrinks it over time while taps stay blocked. Each new focus has to cancel whatever the previous
 * one left running, since they all drive the same hole. The tests read the hole's size and
 * position and tap through it to see whether the target below is reached.
 */
#include "framework/ui/holed_layer_mask.h"

#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/controls/button.h"
#include "framework/common/debug.h"
#include "support/log_capture.h"

namespace Quendel::UI {
namespace {

using namespace Engine;
using namespace Testing;

class HoledLayerMaskTest : public CanvasFixture {
protected:
    HoledLayerMaskTest() {
        // The member initialisers have already put both boxes under the root, so the mask node
        // added below is a later sibling and covers them.
        target.SetPivot({0, 0});
        target.Add<Button>().onClick.Add([this] { ++clicks; });
        other.SetPivot({0, 0});
        // Over the targets.
        Node& node = root.AddChild("Mask");
        node.SetSizeDelta({1000, 1600});
        mask = node.Add<HoledLayerMask>();
        mask->rectContainer = node;
        mask->CreateComponents();
        mask->Active(false);
    }

    Node& Hole() const { return mask->GetHoleTransform(); }
    Vec2 HoleSize() const { return Hole().SizeDelta(); }
    static Vec2 PaneSize(const Ref<Image>& pane) { return pane->GetNode().SizeDelta(); }
    // Really taps the target and reports true when its button did not react. That says something
    // about the hole only while the hole lies over the target, and a tap that gets through raises
    // the click count.
    bool HoleTakesTaps() {
        const int before = clicks;
        Tap(target);
        return clicks == before;
    }

    // Its rectangle's centre is at (-150, 325) from the middle.
    Node& target = Box(root, "Target", {100, 50}, {-200, 300});
    Node& other = Box(root, "Other", {60, 40}, {100, 100});
    Ref<HoledLayerMask> mask;
    int clicks = 0;
};

TEST_F(HoledLayerMaskTest, FourPanesFrameTheHoleAndSwitchingOffClosesIt) {
    EXPECT_FALSE(mask->IsEnabled()) << "off until asked";
    mask->Active(true);
    Hole().SetAnchoredPosition({100, -200});
    Hole().SetSizeDelta({200, 100});
    RunFrames();
    // The hole covers x 0 to 200 and y -250 to -150 of a mask reaching from -500 to 500 and -800
    // to 800. That leaves 500 on the left, 300 on the right, 800 + 150 = 950 above and 800 - 250 =
    // 550 below. The side panes are just as high as the hole, so the panes do not overlap.
    EXPECT_EQ(PaneSize(mask->imgLeft), Vec2(500, 100));
    EXPECT_EQ(PaneSize(mask->imgRight), Vec2(300, 100));
    EXPECT_EQ(PaneSize(mask->imgTop), Vec2(1000, 950));
    EXPECT_EQ(PaneSize(mask->imgBot), Vec2(1000, 550));
    EXPECT_EQ(mask->imgLeft->GetNode().AnchoredPosition(), Vec2(0, -200));
    EXPECT_EQ(mask->imgRight->GetNode().AnchoredPosition(), Vec2(0, -200));
    EXPECT_EQ(mask->imgTop->GetNode().Pivot(), Vec2(0.5f, 1));

    mask->Active(false);
    EXPECT_FALSE(mask->imgTop->GetNode().IsActive());
    EXPECT_EQ(HoleSize(), Vec2(0));
    mask->Active(true);
    RunFrames();
    // Switching off reset the hole to zero, so after switching on again the upper and lower panes
    // share the full height of 1600.
    EXPECT_EQ(PaneSize(mask->imgTop).y + PaneSize(mask->imgBot).y, 1600) << "whole panes, with no hole between";
}

TEST_F(HoledLayerMaskTest, AZoomStartsTenTimesTooLargeCentredOnTheTargetAndTakesTapsUntilItEnds) {
    mask->FocusToTarget(target, 0.5f);
    EXPECT_EQ(HoleSize(), Vec2(1000, 500));
    EXPECT_EQ(Hole().AnchoredPosition(), Vec2(-150, 325)) << "centred on the rectangle, whatever its pivot";
    // The hole already surrounds the target here, yet the tap is held back until the zoom is over.
    EXPECT_TRUE(HoleTakesTaps());
    RunSeconds(0.25);
    const Vec2 midway = HoleSize();
    // Only the bounds are checked halfway, which leaves the easing curve free to change.
    EXPECT_GT(midway.x, 100);
    EXPECT_LT(midway.x, 1000);
    RunSeconds(0.25);
    EXPECT_EQ(HoleSize(), Vec2(100, 50));
    EXPECT_FALSE(HoleTakesTaps()) << "taps in the hole reach the target";

    target.SetLocalScale(Vec3(2, 3, 1));
    RunFrames(2);
    // Scale counts as well as size: 100 * 2 by 50 * 3. The hole keeps up after the zoom without a
    // new focus call.
    EXPECT_EQ(HoleSize(), Vec2(200, 150)) << "the target keeps dictating the size";
}

TEST_F(HoledLayerMaskTest, ANewFocusEndsTheZoomAndTheFollowingThatAnEarlierOneLeftRunning) {
    mask->FocusToTarget(other, 0.5f);
    RunSeconds(0.25);
    mask->FocusToTarget(target, 0.5f);
    // By now 0.6 seconds have passed since the first focus, so its zoom would be over and would
    // have opened the hole to taps. The second has run 0.35 of its 0.5 seconds.
    RunSeconds(0.35);
    EXPECT_GT(HoleSize().x, 100) << "only the second zoom is still running";
    EXPECT_TRUE(HoleTakesTaps());
    RunSeconds(0.2);
    EXPECT_EQ(HoleSize(), Vec2(100, 50));

    mask->FocusToTarget(other, 0.5f);
    mask->FocusToTargetImmediately(target);
    RunFrames();
    EXPECT_EQ(HoleSize(), Vec2(100, 50));
    EXPECT_FALSE(HoleTakesTaps());
    EXPECT_EQ(HoleSize(), Vec2(100, 50)) << "the zoom onto the other target is over";

    mask->FocusToTargetImmediately(target, true);
    // Passing true keeps the hole's position following the target for a few frames. The move after
    // two frames is still picked up and shifts the centre to -100 + 50 = -50; the one after eight
    // is not.
    RunFrames(2);
    target.SetAnchoredPosition({-100, 300});
    RunFrames();
    EXPECT_EQ(Hole().AnchoredPosition(), Vec2(-50, 325)) << "follows a layout that settles late";
    RunFrames(5);
    target.SetAnchoredPosition({-200, 300});
    RunFrames();
    EXPECT_EQ(Hole().AnchoredPosition(), Vec2(-50, 325)) << "for five frames only";

    mask->FocusToTargetImmediately(target, true);
    mask->FocusToTargetImmediately(other);
    RunFrames(3);
    // The centre of the other box is (100 + 30, 100 + 20). Three frames lie within the earlier
    // follow period, so a follower left alive would show here.
    EXPECT_EQ(Hole().AnchoredPosition(), Vec2(130, 120)) << "the earlier target no longer pulls the hole back";
}

TEST_F(HoledLayerMaskTest, AWorldSpriteIsFramedAsTheCameraShowsIt) {
    auto& sprite = Node::Create("Crate").Add<SpriteRenderer>();
    sprite.SetSprite(
        Sprite::Create("crate", Bitmap(40, 20, {255, 255, 255, 255}), {.pivot = {0, 0}, .pixelsPerUnit = 10}));
    sprite.SetSize({200, 100});
    sprite.GetNode().SetLocalPosition(270, 480);
    sprite.GetNode().SetLocalScale(Vec3(2, -3, 1));

    mask->FocusToTargetImmediately(sprite, root, camera);
    EXPECT_TRUE(mask->IsEnabled());
    // The pivot is the sprite's lower left corner, so the centre lies half a scaled bitmap away:
    // 270 + 40 = 310 and 480 - 30 = 450. The negative scale keeps its sign here and moves the
    // centre down.
    EXPECT_EQ(Hole().AnchoredPosition(), Vec2(270 + 2 * 0.5f * 40, 480 - 3 * 0.5f * 20));
    EXPECT_FLOAT_EQ(HoleSize().x, 2 * 200 * 10 * 3.6f / 960);
    // For the size the sign is dropped, so the mirrored sprite still gives a positive height of
    // 11.25, beside a width of 15.
    EXPECT_FLOAT_EQ(HoleSize().y, 3 * 100 * 10 * 3.6f / 960);
    target.SetSizeDelta({500, 500});
    RunFrames();
    EXPECT_FLOAT_EQ(HoleSize().x, 2 * 200 * 10 * 3.6f / 960) << "no rectangle dictates the size";
}

TEST_F(HoledLayerMaskTest, AHoleCutFromASpriteIsOpenWhereTheSpriteIsAndAFailureLeavesNoShape) {
    Debug::SetEnabled(true);
    Bitmap disc(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Adding 0.5 measures from pixel centres. Pixel (4, 4) is about 0.7 from the middle
            // and inside the disc, while (0, 0) is about 4.9 away and outside.
            if (glm::distance(Vec2(x, y) + 0.5f, Vec2(4)) < 3) disc.At(x, y) = {200, 0, 0, 255};
        }
    }
    mask->SetColor(Color{0, 0, 0, 0.7f});
    mask->CreateHoleFromSprite(Sprite::Create("disc", disc, {.size = {16, 16}, .pivot = {0.25f, 0.5f}}));
    const Sprite cut = mask->imgHole->GetSprite();
    const Bitmap pixels = cut.Pixels();
    EXPECT_EQ(pixels.At(4, 4), Pixel{}) << "open inside the disc";
    // The cut inverts the sprite's coverage and ignores its red. Pixels outside are plain white,
    // so the dimming comes from the image's colour, set earlier through SetColor.
    EXPECT_EQ(pixels.At(0, 0), (Pixel{255, 255, 255, 255})) << "dimmed outside it";
    // The 8 by 8 bitmap is shown at 16 by 16, so size and pivot have to be carried over from the
    // source sprite.
    EXPECT_EQ(cut.Size(), Vec2(16, 16));
    EXPECT_EQ(cut.Pivot(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(mask->imgHole->GetColor(), (Color{0, 0, 0, 0.7f}));
    EXPECT_EQ(mask->imgHole->Type(), ImageType::Simple);

    Bitmap frame(6, 6, {255, 255, 255, 255});
    mask->CreateHoleFromSprite(Sprite::Create("frame", frame, {.borders = {2, 2, 2, 2}}));
    // Borders on the source select the sliced type; the disc without borders stayed simple.
    EXPECT_EQ(mask->imgHole->Type(), ImageType::Sliced);

    LogCapture log;
    // An empty sprite must also remove the frame cut just before, so that no old shape stays on
    // screen.
    mask->CreateHoleFromSprite(Sprite());
    EXPECT_FALSE(mask->imgHole->GetSprite());
    EXPECT_EQ(mask->imgHole->GetColor(), Color::Clear());
    EXPECT_EQ(log.Count("no sprite"), 1);
}

}  // namespace
}  // namespace Quendel::UI
