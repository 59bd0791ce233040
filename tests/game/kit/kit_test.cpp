/*
 * Builds real pieces of the kit on a panel screen, taps them or lets frames pass, and then
 * measures what came of it: bounds, texts, scales, click counts, log lines or rendered frames. The
 * fixture supplies the screen and its canvas, and its teardown adds a check of the log to every
 * test. Layout, taps and motions take effect over time, so the tests run frames between a change
 * and the check that depends on it. The repaint tests drive the renderer by hand with devices that
 * draw nothing, while the test of the rays compares real pictures.
 */
#include "game/kit/kit.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/tween/tweens.h"
#include "game/kit/animated_panel_controller.h"
#include "game/kit/even_text_size.h"
#include "game/kit/toast_manager.h"
#include "game/shell/localization/localization_common.h"
#include "support/log_capture.h"
#include "support/panel_screen.h"
#include "support/pointer.h"
#include "support/screenshot.h"

namespace Game {
namespace {

using namespace Engine;
using namespace Testing;

// A popup with a bit of everything, which keeps references to the parts that tests tap, rewrite or
// measure. The frame is the node that grows with the content.
struct SamplePopup : AnimatedPanelController {
    static SamplePopup& Build(Node& root) {
        auto& panel = root.Add<SamplePopup>();
        const auto popup = Kit::Popup(panel, {.title = "Out of space!"});
        const auto showcase = Kit::Showcase(popup.card, "icons/parcel");
        Kit::Pin(Kit::Text(showcase.node, "Amount", "+1", Kit::Type::kAmount), Kit::At::kBottomRight, {-40, 80});
        panel.message = Kit::Paragraph(popup.card, "Message", "Add a box and keep playing");
        const auto buy = Kit::PriceButton(popup.actions, "CoinButton", "Play on");
        buy.price->SetText("900");
        // The result of PriceButton serves twice: its price label was filled above, and here it is
        // taken as the button itself.
        panel.buy = buy;
        panel.ad = Kit::AdButton(popup.actions);
        panel.frame = popup.node;
        return panel;
    }

    Ref<Node> frame;
    Ref<Label> message;
    Ref<Button> buy;
    Ref<Button> ad;
};

// A type of its own is needed to have two popups open at once, because opening SamplePopup again
// shows the one already built.
struct CoverPopup : AnimatedPanelController {
    static CoverPopup& Build(Node& root) {
        auto& panel = root.Add<CoverPopup>();
        Kit::Popup(panel, {.title = "Shop"});
        return panel;
    }
};

// Takes two opposite corners as the lowest and highest point, which holds only for a node that is
// neither turned nor mirrored.
Rect BoundsOf(const Node& node) {
    const auto corners = node.WorldCorners();
    return Rect::FromMinMax(corners[0], corners[2]);
}

// Two opposite corners are enough: an upright rectangle that contains both contains everything
// between them.
bool Holds(const Node& outer, const Node& inner) {
    return outer.ContainsWorldPoint(BoundsOf(inner).Min()) && outer.ContainsWorldPoint(BoundsOf(inner).Max());
}

class KitTest : public testing::Test {
protected:
    // A piece that only logs its trouble would pass the checks of a test, so a counted failure
    // fails the test here.
    void TearDown() override { EXPECT_EQ(Log::FailureCount(), 0); }

    // Must stay declared before canvas, which is initialized from it.
    PanelScreen& screen = PanelScreen::Create();
    Node& canvas = screen.GetNode();
};

TEST_F(KitTest, APopupClosesByItsButtonOrTheDimmerButNotByItsFrameEvenWhileTimeStandsStill) {
    // With the scale at zero, the popup can open and close only if its animations and its buttons'
    // delay run on unscaled time.
    Time::SetScale(0);
    auto& popup = screen.Open<SamplePopup>();
    RunSeconds(1);
    OfferScreenshot("popup");
    // The message lies inside the frame, so this tap must reach neither the dimmer behind it nor a
    // button. The screen staying busy shows that the popup is still open.
    Tap(*popup.message);
    EXPECT_TRUE(screen.IsBusy());

    ASSERT_TRUE(TapNamed("CloseButton"));
    EXPECT_TRUE(RunUntil([&] { return !popup.Displayed(); }, 1));

    screen.Open<SamplePopup>();
    // It is the same object that has just been closed, so opening has to undo any fade that the
    // closing left on it.
    EXPECT_EQ(popup.Alpha(), 1);
    // A point near the edge of the screen, outside the frame, where only the dimmer can take the
    // tap.
    Tap(Vec2(540, 20));
    EXPECT_TRUE(RunUntil([&] { return !popup.Displayed(); }, 1));
}

TEST_F(KitTest, APopupGrowsWithItsContentAndStaysOnTheScreen) {
    auto& popup = screen.Open<SamplePopup>();
    const float before = popup.frame->Size().y;
    std::string longText;
    for (int line = 0; line < 40; ++line) {
        longText += "One more line to read\n";
    }
    popup.message->SetText(longText);
    // The frame gets its new size when a frame runs, not within SetText.
    RunFrames();
    // Forty added lines must make it over 1000 units taller, which is 25 units a line on average.
    EXPECT_GT(popup.frame->Size().y, before + 1000);
    // The two ends of the popup are checked: the button has to move along with the growing frame,
    // and the title must not be pushed off the screen.
    EXPECT_TRUE(Holds(*popup.frame, popup.buy->GetNode()));
    EXPECT_TRUE(Holds(canvas, *popup.frame->FindChild("Title")));
}

TEST_F(KitTest, ALongCaptionStaysOnItsButton) {
    const auto button = Kit::PriceButton(canvas, "Buy", "Weiterspielen und gewinnen", {.size = {400, 140}});
    button.price->SetText("1234567");
    RunFrames();
    EXPECT_TRUE(Holds(button.node, button.label->GetNode()));
    EXPECT_TRUE(Holds(button.node, button.price->GetNode()));
}

TEST_F(KitTest, ALongValueStaysClearOfItsBarsRoundedEnds) {
    constexpr float kHeight = 58;
    auto& bar = Kit::ProgressBar(canvas, "Bar", {.size = {200, kHeight}});
    bar.SetMax(1500);
    bar.SetValue(958);
    RunFrames();
    const Rect track = BoundsOf(bar.imgBackground->GetNode());
    const Rect value = BoundsOf(bar.txtValue->GetNode());
    // A fifth of the height is 11.6 units at each end, which leaves 176.8 of the bar's 200 for the
    // value.
    EXPECT_GE(value.Min().x, track.Min().x + kHeight / 5);
    EXPECT_LE(value.Max().x, track.Max().x - kHeight / 5);
}

TEST_F(KitTest, CaptionsSideBySideShareTheSizeOfTheOneThatShrinksMost) {
    constexpr float kFull = 40;
    Node& row = Kit::Row(canvas, "Cards");
    std::vector<Ref<Label>> captions;
    for (const char* text : {"Win", "Lose a level and you fall", "Reach the treasure"})
        captions.emplace_back(Kit::TextBox(row, "Caption", text, Kit::Type::Plain(kFull), {220, 130}));
    // Gets the captions together with their full size, which is the size they return to once all
    // of them fit.
    row.Add<Kit::EvenTextSize>(captions, kFull);
    const auto sizes = [&] {
        std::vector<float> each;
        for (const auto& caption : captions)
            each.push_back(caption->Style().size);
        return each;
    };
    // Asks each caption for the largest size at which its text fits its box, and compares it with
    // the size in use. The hundredth allows for rounding. Equal sizes alone would not do, since
    // all captions could be equally too large.
    const auto fits = [&] {
        return std::ranges::all_of(captions, [](const auto& caption) {
            return caption->Block().FittedSize(caption->GetNode().Size()) >= caption->Style().size - 0.01f;
        });
    };

    // The longest caption has to shrink in this language, and takes the others down with it.
    captions[1]->SetText("Verliere ein Level und du fällst in die glühende Lava");
    RunFrames();
    EXPECT_LT(sizes()[1], kFull);
    EXPECT_THAT(sizes(), testing::Each(sizes()[1]));
    EXPECT_TRUE(fits());

    // A text that fits again lets them all grow back.
    captions[1]->SetText("Lose");
    RunFrames();
    EXPECT_THAT(sizes(), testing::Each(kFull));
}

TEST_F(KitTest, CaptionsOfTheTableFollowTheLanguageButDoNotOverwriteWhatCodeWrote) {
    LocalizationCommon::SetCurrentLanguage("es");
    // Built hidden, so that the texts are first shown after one of them was rewritten. Showing
    // them is the moment at which a translation could overwrite it.
    Node& hidden = Kit::Hidden(Kit::Box(canvas, "Hidden"));
    const Label& known = Kit::Text(hidden, "Known", "Settings");
    Label& rewritten = Kit::Text(hidden, "Rewritten", "Claim");
    rewritten.SetText("Claim x2");
    hidden.SetActive(true);
    EXPECT_NE(known.Text(), "Settings");
    EXPECT_EQ(rewritten.Text(), "Claim x2");

    // The label follows a change of language while it is on show, without being built or activated
    // again.
    LocalizationCommon::SetCurrentLanguage("en");
    EXPECT_EQ(known.Text(), "Settings");
}

TEST_F(KitTest, TheStandardButtonActsLateAndIgnoresAQuickSecondTap) {
    PerfectButton& button = Kit::Button(canvas, "Play", "Play").button;
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // Two frames after the first tap nothing has acted yet, and the second tap falls into that
    // delay. A fifth of a second later there is one click, not two. The third tap counts again, so
    // the button ignores taps only for a while.
    Tap(button);
    RunFrames(2);
    Tap(button);
    EXPECT_EQ(clicks, 0);
    RunSeconds(0.2);
    EXPECT_EQ(clicks, 1);
    Tap(button);
    RunSeconds(0.2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(KitTest, AButtonThatAnotherPanelOrSomethingModalCoveredSinceItsTapDoesNotAct) {
    // A way to cover the popup and the matching way to uncover it, so that both kinds of cover go
    // through the same steps.
    struct Cover {
        const char* what;
        std::function<void(PanelScreen&)> open;
        std::function<void(PanelScreen&)> close;
    };
    const Cover covers[] = {
        {"a panel opened over its own",
         [](PanelScreen& screen) { screen.PushPanelToTop(Quendel::PanelTemplate<CoverPopup>().Get(), false); },
         [](PanelScreen& screen) { screen.PopPanel(false); }},
        // As a purchase sheet or an ad takes the input when it opens over everything.
        {"something modal took the input", [](PanelScreen&) { Input::SetKeyboardCaptured(true); },
         [](PanelScreen&) { Input::SetKeyboardCaptured(false); }},
    };
    auto& popup = screen.Open<SamplePopup>();
    int adClicks = 0;
    popup.ad->onClick.Add([&] { ++adClicks; });
    for (const Cover& cover : covers) {
        SCOPED_TRACE(cover.what);
        const int before = adClicks;
        // Added for this round only and removed by its handle below. Left in place, the first
        // round's cover would open again in the second round.
        const auto open = popup.buy->onClick.Add([&] { cover.open(screen); });
        // Both taps of one moment: the first covers the popup before the second would act.
        Tap(*popup.buy);
        Tap(*popup.ad);
        RunSeconds(1);
        // A whole second has passed, so the click was dropped and not merely put off until later.
        EXPECT_EQ(adClicks, before);
        popup.buy->onClick.Remove(open);

        // Uncovered, its buttons act again.
        cover.close(screen);
        RunSeconds(1);
        // The popup has to be on top again before the next tap, or a missing click would say
        // nothing about the button.
        ASSERT_EQ(screen.TopPanel(), &popup);
        Tap(*popup.ad);
        RunSeconds(0.5);
        EXPECT_EQ(adClicks, before + 1);
    }
    // A button tapped while something modal holds the input (one of its own) acts.
    Input::SetKeyboardCaptured(true);
    // The difference from the rounds above is the order: there the input was taken between the tap
    // and its late action, here it was held before the tap.
    Tap(*popup.ad);
    RunSeconds(0.5);
    Input::SetKeyboardCaptured(false);
    // One click from each of the two rounds, made after uncovering, and one from the tap just now.
    EXPECT_EQ(adClicks, 3);
}

TEST_F(KitTest, ASecondTapOnTheCloseButtonOfAClosingPopupLeavesThePopupBelowOpen) {
    auto& below = screen.Open<SamplePopup>();
    auto& above = screen.Open<CoverPopup>();
    // The point is looked up once, before the first tap, so that the second tap lands on the same
    // spot even if the closing popup no longer offers its button.
    const auto tappables = Raycast::Tappables();
    const auto close = std::ranges::find(tappables, "CloseButton", [](const auto& each) { return each.node->Name(); });
    ASSERT_NE(close, tappables.end());
    // The second tap lands once the popup has begun to close, which lets taps through to its dimmer.
    Tap(close->screenPoint);
    // The button acts late, so the closing does not begin with the tap itself. Tapping before it
    // begins would test only the button's own guard against a second tap.
    ASSERT_TRUE(RunUntil([&] { return above.Transiting(); }, 1));
    Tap(close->screenPoint);
    RunSeconds(1);
    EXPECT_FALSE(above.Displayed());
    EXPECT_TRUE(below.Displayed());

    // Once the closing is over, the dimmer closes the popup below as ever.
    Tap(Vec2(540, 20));
    EXPECT_TRUE(RunUntil([&] { return !below.Displayed(); }, 1));
}

TEST_F(KitTest, APulseReachesItsFullSizeAndRestsWhenSwitchedOff) {
    Node& node = Kit::Layer(canvas, "Breathing");
    Component& pulse = Kit::Pulse(node, 0.03f, 1.6f);
    float largest = 1;
    // At 60 frames a second, 96 frames are the 1.6 seconds given to the pulse. One of them has to
    // show the peak exactly, 1 + 0.03, so poses that skip past it fail.
    for (int frame = 0; frame < 96; ++frame) {
        RunFrames();
        largest = std::max(largest, node.LocalScale().x);
    }
    EXPECT_FLOAT_EQ(largest, 1.03f);
    pulse.SetEnabled(false);
    // No frame runs in between: switching the pulse off must itself put the scale back.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1);
}

// Takes frames and keeps nothing, so that the renderer can tell whether the next one would show anything new.
struct NullDevice : GraphicsDevice {
    void Upload(glm::ivec2 /*place*/, const Bitmap& /*bitmap*/) override {}
    void Draw(const RenderFrame& /*frame*/) override {}
    Bitmap ReadSurface() override { return {}; }
};

// How many of a second's frames show something that the frame before did not.
int NewFramesInASecond() {
    NullDevice device;
    Renderer::BuildFrame();
    Renderer::Submit(device);
    int fresh = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        Renderer::BuildFrame();
        if (Renderer::RepeatsLastSubmit(device)) continue;
        ++fresh;
        Renderer::Submit(device);
    }
    return fresh;
}

TEST_F(KitTest, WhatMovesByItselfPosesAsOftenAsTheEyeNeedsUnlessItMustMoveInEveryFrame) {
    const auto star = [](Node& parent) -> Node& { return Kit::Icon(parent, "Star", "icons/coin", 120).GetNode(); };
    const int posed = int(Kit::kEyePoses);
    const struct {
        const char* motion;
        std::function<void(Node&)> start;
        int fresh;
    } cases[] = {
        {"rays, which spin backwards", [](Node& parent) { Kit::Rays(parent, 220); }, posed},
        {"rays and a pulse started apart, which pose in the same frames",
         [&](Node& parent) {
             Kit::Rays(parent, 220);
             RunFrames(5);
             Kit::Pulse(star(parent));
         },
         posed},
        {"a twinkle started after a pulse",
         [&](Node& parent) {
             Kit::Pulse(star(parent));
             RunFrames(8);
             Kit::Particles(parent, "Twinkle", Kit::Effects::Sparkle(50));
         },
         posed},
        {"a shine started after a pulse",
         [&](Node& parent) {
             Kit::Pulse(star(parent));
             RunFrames(7);
             // Without a rest between sweeps the shine moves during the whole second that is
             // counted.
             Kit::Shine(star(parent)).interval = 0;
         },
         posed},
        {"a spin and a stepped tween started apart, which pose in the same frames",
         [&](Node& parent) {
             Kit::Spin(star(parent), 45);
             RunFrames(5);
             Tweens::LocalMoveX(star(parent), 200, 10).SetSteps(Kit::kEyePoses);
         },
         posed},
        {"a spin forwards", [&](Node& parent) { Kit::Spin(star(parent), 45); }, posed},
        {"a pulse", [&](Node& parent) { Kit::Pulse(star(parent)); }, posed},
        {"a bob", [&](Node& parent) { Kit::Bob(star(parent)); }, posed},
        {"a shine", [&](Node& parent) { Kit::Shine(star(parent)).interval = 0; }, posed},
        {"a twinkle", [](Node& parent) { Kit::Particles(parent, "Twinkle", Kit::Effects::Sparkle(50)); }, posed},
        {"a spin told to move in every frame", [&](Node& parent) { Kit::Spin(star(parent), -20, Kit::kEveryFrame); },
         60},
        {"a trail, which follows what moves",
         [](Node& parent) { Kit::Particles(parent, "Trail", Kit::Effects::Trail()); }, 60},
    };
    for (const auto& test : cases) {
        Node& stage = Kit::Layer(canvas, "Stage");
        test.start(stage);
        // Past its start, with particles born and living.
        RunSeconds(1);
        // One more or one less is allowed, as a pose can fall just inside or just outside the
        // counted second.
        EXPECT_NEAR(NewFramesInASecond(), test.fresh, 1) << test.motion;
        // The stage has to go before the next case, or its motions would be counted there too.
        stage.Destroy();
        RunFrames();
    }
}

// Keeps what each frame was to paint, on a surface that keeps the frame before.
struct PaintRecorder : NullDevice {
    void Draw(const RenderFrame& frame) override { painted = frame.paint; }
    // An age of one says that the surface still holds the last frame, which lets the renderer
    // paint only what has changed.
    int SurfaceAge() const override { return 1; }

    Region painted;
};

TEST_F(KitTest, AShineRepaintsNoMoreThanItsBandWhereASweepStartsOrEnds) {
    Kit::Shine(Kit::Icon(canvas, "Star", "icons/coin", 120).GetNode());
    PaintRecorder device;
    // Into the first sweep, once the art has been sent.
    RunSeconds(0.2);
    Renderer::BuildFrame();
    Renderer::Submit(device);
    const Vec2 window = Screen::WindowSize();
    int painted = 0;
    // Past the end of the first sweep, over the rest between and into the next.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        RunFrames();
        Renderer::BuildFrame();
        // A repeated frame is not drawn, so the recorder would still hold the region of an earlier
        // one.
        if (Renderer::RepeatsLastSubmit(device)) continue;
        Renderer::Submit(device);
        ++painted;
        ASSERT_FALSE(device.painted.IsEverywhere()) << "frame " << frame;
        EXPECT_LT(device.painted.Area(), window.x * window.y / 16) << "frame " << frame;
    }
    // Guards the limits above against passing because nothing moved: more than 20 of the 240
    // frames must have been painted.
    EXPECT_GT(painted, 20);
}

// The most that any channel of two pictures of one size differs by.
int MostApart(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (const auto& channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            most = std::max(most, std::abs(int(a.pixels[i].*channel) - int(b.pixels[i].*channel)));
        }
    }
    return most;
}

TEST_F(KitTest, RaysLookAsTheirWholePictureDoesAtEverySizeAndTurnWhilePaintingFarLess) {
    // A screen pixel to a canvas unit: the picture's texels are drawn at a quarter, a third and two thirds of a pixel,
    // where less detailed copies of it are used, and at two pixels.
    Kit::Backdrop(canvas, "Dark", Color(0.1f, 0.05f, 0.2f));
    for (const float size : {60.0f, 110.0f, 150.0f, 220.0f, 700.0f, 1700.0f}) {
        Image& rays = Kit::Rays(canvas, size);
        Image& whole = Kit::Icon(canvas, "Whole", "fx/rays", size);
        whole.SetColor(rays.GetColor());
        // The motions are switched off and the image itself is left on, so that the angle set
        // below stays as it is while the two pictures are taken.
        for (Component* motion : rays.GetNode().Components()) {
            if (motion != &rays) motion->SetEnabled(false);
        }
        for (const float degrees : {0.0f, 3.7f, 11.0f, 29.0f}) {
            SCOPED_TRACE(testing::Message() << size << " at " << degrees << " degrees");
            rays.GetNode().SetLocalAngle(degrees);
            whole.GetNode().SetLocalAngle(degrees);
            // Only one of the two is visible in each picture: first the rays, then the plain icon
            // of the whole art in the same color and at the same angle. The rays are switched on
            // again for the next angle.
            whole.GetNode().SetActive(false);
            const Bitmap drawn = ShowFrame();
            whole.GetNode().SetActive(true);
            rays.GetNode().SetActive(false);
            EXPECT_LE(MostApart(drawn, ShowFrame()), 1);
            rays.GetNode().SetActive(true);
        }
        rays.GetNode().Destroy();
        whole.GetNode().Destroy();
    }
    // At full detail, little more than the rays themselves, which are 0.39 of the square.
    DrawList list;
    list.Begin({-1000, -1000, 2000, 2000}, 1);
    Kit::Rays(canvas, 220).Draw(list, {});
    float area = 0;
    // Every four vertices are one quad, whose area is half the cross product of its diagonals. A
    // unit square has the diagonals (1, 1) and (-1, 1), so (1 + 1) / 2 = 1. The absolute value
    // makes the winding irrelevant, and overlapping quads count twice, as they are painted twice.
    for (size_t i = 0; i < list.Vertices().size(); i += 4) {
        const auto corner = [&](size_t k) { return list.Vertices()[i + k].position; };
        const Vec2 a = corner(2) - corner(0);
        const Vec2 b = corner(3) - corner(1);
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    // For a square of 220 that is at most 26620 of 48400 square units.
    EXPECT_LT(area / (220 * 220), 0.55f);
}

TEST_F(KitTest, AMotionGoesOnFromWhereAPauseLeftIt) {
    Node& rays = Kit::Rays(canvas, 220).GetNode();
    RunSeconds(1);
    const float before = rays.LocalEulerAngles().z;
    Time::SkipPause(5);
    RunSeconds(0.1);
    // Two poses of a spin of twenty degrees a second, give or take the one that the clock's tick may add, not the
    // hundred that the pause took.
    EXPECT_NEAR(std::remainder(rays.LocalEulerAngles().z - before, 360.0f), -2, 1.01);
}

TEST_F(KitTest, OnlyTheLastToastShowsAndItsObjectIsUsedAgain) {
    const Node& toasts = ToastManager::Build(Node::Create("Toasts")).GetNode();
    for (const char* message : {"One", "Two", "Not enough Coins!"}) {
        ToastManager::Show(message);
    }
    RunSeconds(0.5);
    ASSERT_EQ(toasts.GetAllInChildren<Label>().size(), 1u);
    EXPECT_EQ(toasts.GetInChildren<Label>()->Text(), "Not enough Coins!");

    // A new message has its full time, however old the one it replaces.
    RunSeconds(1);
    // The message before has been up for 1.5 seconds. If the new one took over its time, it would
    // be 3 seconds old at the next check and gone, because the last check shows that a toast does
    // not outlive 2.5 seconds.
    ToastManager::Show("Four");
    RunSeconds(1.5);
    EXPECT_NE(toasts.GetInChildren<Toast>(), nullptr);
    RunSeconds(1);
    EXPECT_EQ(toasts.GetInChildren<Toast>(), nullptr);
    // The finished toast is hidden and not destroyed, and four messages have made only one object.
    EXPECT_EQ(toasts.GetAllInChildren<Toast>(Search::IncludeInactive).size(), 1u);
}

// Puts the counters and buttons in rows, with different colors, shapes and sizes, so that the
// sheet asks for the art of each variant.
void BuildButtons(Node& sheet) {
    using Kit::Hue;
    Node& top = Kit::Row(sheet, "Top");
    Kit::CounterPill(top, "Lives", "icons/life").label.SetText("Full");
    Kit::CounterPill(top, "Coins", "icons/coin", 360, true).label.SetText("2,450");
    Kit::IconButton(top, "Settings", "icons/settings");
    Kit::Badge(Kit::IconButton(top, "Info", "icons/info", {.hue = Hue::Purple, .round = true}).node, "Badge", "3");

    Node& pair = Kit::Row(sheet, "Pair");
    Kit::AdButton<Quendel::JustButton>(pair);
    Kit::PriceButton(pair).price->SetText("900");
    Node& small = Kit::Row(sheet, "Small");
    Kit::Button(small, "Quit", "Quit", {.hue = Hue::Red, .size = {240, 100}});
    // Switched off, so that the sheet also has a button that cannot be pressed.
    Kit::Button(small, "Claim", "Claim", {.size = {240, 100}}).button.SetInteractable(false);
    Kit::Badge(Kit::IconButton(small, "Magnet", "icons/magnet", {Hue::Green, 170}).node, "Badge", "120");
    Kit::CountdownTag(small).label.SetText("2d 4h");
}

void BuildCard(Node& sheet) {
    // The negative gap lets the tabs overlap the card below them by six units.
    Node& page = Kit::Column(sheet, "Page", {.gap = -6});
    Node& tabs = Kit::TabRow(page);
    Kit::Tab(tabs, "Avatars", "Avatars");
    Kit::Tab(tabs, "Frames", "Frames");
    Node& card = Kit::Card(page, "Card");
    // Four cells of 200 take 800 units before any gap or padding, which makes this one of the
    // pieces that test the width of the screen.
    Node& cells = Kit::Grid(Kit::Well(card, "Well"), "Cells", 4, {200, 220}, Kit::Space::kTight);
    Kit::RewardCell(cells, "Coins", {.icon = "icons/coin", .amount = "1,500"});
    Kit::RewardCell(cells, "Hammer", {.icon = "icons/hammer", .amount = "x2", .plate = "ui/cell_gold"});
    Kit::RewardCell(cells, "Lives", {.icon = "icons/life_infinite", .amount = "30m", .plate = "ui/cell_green"});
    Kit::RewardCell(cells, "Wand", {.icon = "icons/wand", .amount = "x1", .plate = {}});

    const auto list = Kit::ScrollList(card, "List", {0, 360});
    // One switch is turned on and the next is left as built.
    Kit::Switch(Kit::ListRow(list.content, "Music", {.icon = "icons/music", .text = "Music"}).trailing, "Switch")
        .SetIsOn(true);
    Kit::Switch(Kit::ListRow(list.content, "Sound", {.icon = "icons/sound", .text = "Sound"}).trailing, "Switch");
    Kit::Tag(Kit::ListRow(list.content, "You", {.text = "You", .plate = "ui/row_gold"}).trailing, "Score", "7/10");
    Kit::TextField(card, "Name", "Your name");
}

TEST_F(KitTest, EveryPieceFindsItsArtAndFitsTheNarrowestScreen) {
    // Has to exist before the first piece is built in order to catch its lines. The check at the
    // end is stricter than the teardown, as it accepts no line at all, not only no failure.
    LogCapture log;
    Node& sheet = Kit::Column(canvas, "Sheet", {.gap = 16});
    Kit::Ribbon(sheet, "Ribbon", "Congratulations!");
    BuildButtons(sheet);
    auto& bar = Kit::ProgressBar(sheet, "Bar");
    bar.SetMax(20);
    bar.SetValue(12);
    Kit::SectionedBar(sheet, "Streak").SetCurrentFill(2);
    BuildCard(sheet);
    RunSeconds(0.5);
    OfferScreenshot("sheet");
    EXPECT_TRUE(Holds(canvas, sheet));

    using namespace Kit::Effects;
    for (const ParticleSettings& effect : {Confetti(), ConfettiRain(), Sparkle(), StarBurst(), Puff(), Trail()}) {
        Kit::Particles(canvas, "Effect", effect);
    }
    ToastManager::Build(Node::Create("Toasts"));
    ToastManager::Show("Not enough Coins!");
    RunSeconds(0.35);
    OfferScreenshot("effects");
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game
