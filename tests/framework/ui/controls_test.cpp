/*
 * Operates buttons, tabs, progress bars and safe areas as a player or a screen change would, and
 * reads the outcome from nodes and counters. The fixture counts UI sound events for its tests,
 * while clicks are counted by the callbacks that a test registers. Timed behaviour is bracketed by
 * one check shortly before the expected end and one shortly after it.
 */
#include <gmock/gmock.h>

#include "engine/scene/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_fixture.h"
#include "framework/audio/ui_sfx_triggered_event.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/ui/bars/progress_bar.h"
#include "framework/ui/bars/sectioned_progress_bar.h"
#include "framework/ui/buttons/just_button.h"
#include "framework/ui/buttons/v_button.h"
#include "framework/ui/buttons/v_tween_manager.h"
#include "framework/ui/safe_area/runtime_safe_area_updater.h"
#include "framework/ui/safe_area/safe_area_component.h"
#include "framework/ui/safe_area/screen_safe_area.h"
#include "framework/ui/toggles/just_toggle.h"
#include "support/pointer.h"

namespace Quendel {
namespace {

using namespace Engine;
using namespace Testing;

class FrameworkControlsTest : public CanvasFixture {
protected:
    FrameworkControlsTest() {
        // Counts each sound event that reaches the dispatcher, whichever control sent it, so a
        // control that should stay silent also shows in the total.
        EventDispatcher::AddListener<UISfxTriggeredEvent>([this](const auto&) { ++sounds; });
    }

    int sounds = 0;
    int clicks = 0;
};

TEST_F(FrameworkControlsTest, AnInactiveButtonRunsItsOwnActionInPlaceOfTheClick) {
    auto& button = Box(root, "Button", {200, 200}).Add<JustButton>();
    button.greyscaleEffect = true;
    button.onClick.Add([&] { ++clicks; });
    Tap(button);
    button.SetEnable(false);
    Tap(button);
    EXPECT_EQ(button.Img()->Grey(), 1);

    int refusals = 0;
    button.SetInactiveStateAction([&] { ++refusals; });
    Tap(button);
    RunSeconds(0.2);
    // Three taps leave each counter at 1. The first clicks and sounds, the second meets a disabled
    // button without an action and does nothing, and the third runs the action without click or
    // sound.
    EXPECT_THAT((std::array{clicks, sounds, refusals}), testing::Each(1));
    EXPECT_EQ(button.GetNode().LocalScale(), Vec3(1));
}

TEST_F(FrameworkControlsTest, TheBubbleEffectRunsAnEvenNumberOfLoops) {
    auto& button = Box(root, "Button", {200, 200}).Add<JustButton>();
    // The requested time is not played as given: 0 and 1.5 both last 1.2 seconds and 2.0 lasts
    // 2.4. The effect is looked at 0.1 seconds before and after each end.
    for (const auto [asked, seconds] : {std::pair{0.0f, 1.2}, {1.5f, 1.2}, {2.0f, 2.4}}) {
        button.PlayBubbleEffect(asked);
        RunSeconds(seconds - 0.1);
        EXPECT_TRUE(Tweens::IsTweening(button)) << asked;
        RunSeconds(0.2);
        EXPECT_FALSE(Tweens::IsTweening(button)) << asked;
    }
}

TEST_F(FrameworkControlsTest, TheLightButtonTakesOneClickPerDelay) {
    auto& button = Box(root, "Button", {200, 200}).Add<VButton>();
    button.RegisterOnClick([&] { ++clicks; });
    // The taps come at about 1.0, 1.2 and 1.6 seconds. The second is too close to the first and is
    // dropped; the third is 0.6 after the last accepted click and counts.
    for (const double pause : {1.0, 0.2, 0.4}) {
        RunSeconds(pause);
        Tap(button);
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(FrameworkControlsTest, ATweenGroupIsDoneWithItsLongestMemberEveryTime) {
    Node& node = Box(root, "Group", {10, 10});
    // Both members last 0.5 seconds but the second waits 0.5 first, so the group ends at 1.0,
    // between the checks at 0.9 and 1.1.
    for (const float delay : {0.0f, 0.5f}) {
        auto& animation = node.Add<TweenAnimation>();
        animation.duration = 0.5f;
        animation.delay = delay;
        animation.create = [](Node& target, float seconds) { return Tweens::Scale(target, 2, seconds); };
    }
    auto& group = node.Add<VTweenManager>();
    group.InitTween("pop");
    // InitTween runs once and Play twice, so the second run has to take the full time again
    // instead of counting as finished already.
    for (int run = 0; run < 2; ++run) {
        const Task<> playing = group.Play();
        RunSeconds(0.9);
        EXPECT_FALSE(playing.IsDone());
        RunSeconds(0.2);
        EXPECT_TRUE(playing.IsDone());
    }
}

TEST_F(FrameworkControlsTest, TabsLockWhileTheyAnimateMoveTheHighlightAndSoundOnlyForATap) {
    auto& group = root.Add<CustomToggleGroup>();
    group.dynamicBackground = root.AddChild("Highlight");
    const auto tab = [&](float x) -> JustToggle& {
        auto& toggle = Box(root, "Tab", {100, 100}, {x, 0}).Add<JustToggle>();
        toggle.enableSizeSwitch = true;
        toggle.sizeActive = {150, 100};
        toggle.sizeInactive = {100, 100};
        toggle.SetGroup(&group);
        return toggle;
    };
    JustToggle& first = tab(-300);
    JustToggle& second = tab(0);
    JustToggle& locked = tab(300);
    locked.isLocked = true;
    locked.onClickOnLock = [&] { ++clicks; };
    RunSeconds(0.5);

    Tap(second);
    // This tap comes while the switch to the second tab is still animating and must be ignored,
    // which is why the second tab is still on below.
    Tap(first);
    RunSeconds(0.5);
    // A locked tab runs its own callback and leaves the selection and the highlight where they
    // were.
    Tap(locked);
    EXPECT_TRUE(second.IsOn());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(group.dynamicBackground->AnchoredPosition().x, 0);
    // The highlight takes over the active tab's width of 150 as well as its position.
    EXPECT_EQ(group.dynamicBackground->Size().x, 150);

    // Tapping the tab that is already on makes no sound, nor does switching from code on the next
    // line. The single sound counted at the end is from the first accepted tap.
    Tap(second);
    first.SetIsOn(true);
    RunSeconds(0.5);
    EXPECT_EQ(second.GetNode().Size().x, 100);
    EXPECT_EQ(sounds, 1);
}

TEST_F(FrameworkControlsTest, AProgressBarWritesItsValueInEachForm) {
    // Whole numbers are written without decimals. A percentage on the half goes to the even
    // neighbour, so 12.5 becomes 12% and 37.5 becomes 38%. A countdown shows what is left: 90 - 30
    // = 60 seconds, written 1:00.
    const struct {
        bool percent, countdown;
        float value, max;
        const char* text;
    } cases[] = {{false, false, 300, 1500, "300/1500"},
                 {false, false, 2.5f, 10, "2.5/10"},
                 {true, false, 1, 8, "12%"},
                 {true, false, 3, 8, "38%"},
                 {false, true, 30, 90, "1:00"}};
    for (const auto& each : cases) {
        auto& bar = root.AddChild("Bar").Add<ProgressBar>();
        bar.imgProgressValue = bar.GetNode().Add<Image>();
        bar.txtValue = bar.GetNode().Add<Label>();
        bar.isPercent = each.percent;
        bar.isTimeCountdown = each.countdown;
        bar.minFillRatio = 0.5f;
        bar.SetMax(each.max);
        // Before a value is set the image is empty; the minimum of 0.5 does not apply yet.
        EXPECT_EQ(bar.imgProgressValue->FillAmount(), 0);
        bar.SetValue(each.value);
        EXPECT_EQ(bar.txtValue->Text(), each.text);
        // The value fills just the part above the minimum: 300 of 1500 is 0.2, which gives 0.5 +
        // 0.2 / 2 = 0.6.
        EXPECT_FLOAT_EQ(bar.imgProgressValue->FillAmount(), 0.5f + each.value / each.max / 2);
    }
}

TEST_F(FrameworkControlsTest, ASectionedBarKeepsOneDividerFewerThanSections) {
    Node& node = root.AddChild("Bar");
    auto& bar = node.Add<SectionedProgressBar>(
        SectionedProgressBar::Settings{node.Add<Slider>(), Prefab("Divider", [](Node&) {}), node, true, 3});
    EXPECT_EQ(node.ChildCount(), 2);
    bar.InitBarCount(2, true);
    // The surplus divider is counted after a frame has passed, so its removal need not be
    // immediate.
    RunFrames();
    EXPECT_EQ(node.ChildCount(), 1);
    EXPECT_EQ(bar.CurrentFill(), 2);
}

TEST_F(FrameworkControlsTest, SafeAreasFollowTheScreenAndTheBanner) {
    Screen::SetWindowSize({1080, 2400});
    Node& edged = root.AddChild("Edged");
    edged.Add<SafeAreaComponent>().Padding = SafeAreaComponent::Top;
    edged.Add<RuntimeSafeAreaUpdater>();
    Node& listed = root.AddChild("Listed");
    root.Add<ScreenSafeArea>().safeRects = {listed};
    RunFrames();
    EXPECT_EQ(edged.Size(), root.Size());

    Screen::SetSafeArea(Rect{0, 60, 1080, 2220});
    ScreenSafeArea::SetTopOffsetForBannerAd(300, false);
    RunFrames();
    EXPECT_EQ(edged.AnchorMin(), Vec2(0));
    // The safe area ends at 60 + 2220 = 2280 of 2400, which is 0.95. This node asked for the top
    // edge alone, so its lower anchor stays 0, and the banner offset does not touch it.
    EXPECT_EQ(edged.AnchorMax(), Vec2(1, 0.95f));
    EXPECT_EQ(listed.AnchorMin(), Vec2(0, 0.025f));
    // The listed node respects both edges, with 60 / 2400 = 0.025 below, and the banner lowers its
    // top further, from 0.95 to 0.9.
    EXPECT_EQ(listed.AnchorMax(), Vec2(1, 0.9f));
}

}  // namespace
}  // namespace Quendel
