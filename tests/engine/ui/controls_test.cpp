/*
 * Drives toggles, sliders, text fields and scroll views the way a user would, with simulated taps,
 * drags, wheel turns and keys, and reads back their values or the callbacks they fire. Controls
 * sit on boxes whose image catches the pointer, and positions are given relative to the middle of
 * the screen. Frames are run where a group, view or list has to settle before its state is read.
 * The scroll tests share a fixture with a list four times as tall as its view.
 */
#include "canvas_fixture.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle_group.h"

namespace Engine {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ControlsTest = CanvasFixture;

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndTellsOffBeforeOn) {
    std::vector<std::string> log;
    auto& group = root.Add<ToggleGroup>();
    for (const int i : {0, 1}) {
        auto& toggle = Box(root, "Tab", Vec2(100), {200 * i, 0}).Add<Toggle>();
        toggle.SetGroup(&group);
        // The index is captured by value because it changes with the loop, while the log is shared
        // by both toggles.
        toggle.onValueChanged.Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
    }
    RunFrames();
    Tap(root.Child(1));
    Tap(root.Child(1));
    // Nobody taps the first tab: the group itself switches it on because none was on. The second
    // tap on the other tab adds nothing, since the group won't let its last toggle go off.
    EXPECT_THAT(log, ElementsAre("0 on", "0 off", "1 on"));

    group.allowSwitchOff = true;
    Tap(root.Child(1));
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = Box(root, "Slider", {400, 50}).Add<Slider>();
    Node& fill = slider.GetNode().AddChild("Fill");
    slider.SetFill(&fill);
    slider.SetMaxValue(8);
    slider.SetWholeNumbers(true);

    // The slider's left edge is at -200, so a tap at -90 is 110 of 400 along: 0.275 * 8 = 2.2,
    // rounded to 2. The fill is then 2/8 of 400, or 100 wide.
    Tap(kMiddle + Vec2(-90, 0));
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_EQ(fill.Size(), Vec2(100, 50));
    // The pointer ends 300 units past the right edge and above the slider, yet the drag still
    // holds it and the value stops at the maximum.
    Drag(kMiddle, kMiddle + Vec2(500, 300));
    EXPECT_EQ(slider.Value(), 8);
    // Lowering the maximum pulls the current value down with it.
    slider.SetMaxValue(5);
    EXPECT_EQ(slider.Value(), 5);
    slider.SetValue(NAN);
    EXPECT_EQ(fill.Size().x, 0);
}

TEST_F(ControlsTest, ATextFieldEditsCharactersAndKeepsTheKeysToItself) {
    auto& field = Box(root, "Name", {400, 100}).Add<TextField>();
    auto& label = field.GetNode().AddChild("Text").Add<Label>();
    field.SetLabel(label);
    field.SetCharacterLimit(6);
    std::vector<std::string> ended;
    field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });

    // The field has no focus yet, so these keys leave no trace in the text below.
    Type("unheard");
    Tap(field);
    // The newline is dropped and the tag is kept as plain characters, giving five: "<b>éç". Left
    // and Backspace then remove the é, so the limit of 6 has room for two of the next three
    // characters, which go in before the ç.
    Type("<b>é\nç");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Type("猫犬鳥");
    EXPECT_EQ(label.Block().PlainText(), "<b>猫犬ç");
    field.SetMasked(true);
    // One star for each character and not for each byte.
    EXPECT_EQ(label.Text(), "******");

    // Escape ends the edit and keeps the text. The field uses up the key, so the rest of the game
    // doesn't see it go down.
    PressKey(Key::Escape);
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
    Tap(field);
    Tap(Vec2(5));
    Tap(field);
    field.GetNode().DestroyNow();
    // Escape, a tap elsewhere and destroying the focused field each end one edit, with the same
    // text.
    EXPECT_EQ(ended, std::vector<std::string>(3, "<b>猫犬ç"));
    EXPECT_FALSE(Input::IsKeyboardCaptured());
}

TEST_F(ControlsTest, TheCaretOfATextFieldStandsBetweenWholeLettersAndGoesTheWayTheArrowPoints) {
    auto& field = Box(root, "Name", {400, 100}).Add<TextField>();
    field.SetLabel(field.GetNode().AddChild("Text").Add<Label>());
    Tap(field);
    // A consonant with a vowel above it, then another consonant.
    Type("กิน");
    // The text is three code points, the first two of which form one letter. From the end at 3 the
    // caret goes to 2 and then straight to 0, as 1 would split the letter. Delete at 0 therefore
    // removes both code points.
    PressKey(Key::Left);
    EXPECT_EQ(field.CaretPosition(), 2);
    PressKey(Key::Left);
    EXPECT_EQ(field.CaretPosition(), 0);
    PressKey(Key::Right);
    EXPECT_EQ(field.CaretPosition(), 2);
    PressKey(Key::Left);
    PressKey(Key::Delete);
    EXPECT_EQ(field.Text(), "น");

    field.SetText("กิ");
    Tap(kMiddle + Vec2(150, 0));
    EXPECT_EQ(field.CaretPosition(), 2) << "a tap beside the letter";
    PressKey(Key::Backspace);
    EXPECT_EQ(field.Text(), "ก") << "Backspace takes the mark alone";

    // Right to left, the caret ends at the left and the arrows still move it the way they point.
    field.SetText("مرحبا");
    field.Unfocus();
    Tap(field);
    // Position 5 lies after the last letter, at the left end of the line. Positions count in text
    // order, so Right leads back to 4 and Left on to 5.
    PressKey(Key::Left);
    EXPECT_EQ(field.CaretPosition(), 5);
    PressKey(Key::Right);
    EXPECT_EQ(field.CaretPosition(), 4);
    PressKey(Key::Left);
    EXPECT_EQ(field.CaretPosition(), 5);
}

// A vertical list that can move from 0, at its top, to 1500.
class ScrollViewTest : public CanvasFixture {
protected:
    ScrollViewTest() {
        // Hung by its top edge, the content has offset 0 at the top, and the offset grows as it
        // moves up, to 2000 - 500 = 1500 at the bottom.
        content.SetAnchor({0.5f, 1});
        content.SetPivot({0.5f, 1});
        view.SetContent(content);
        view.horizontal = false;
        RunFrames();
    }
    float Offset() const { return content.AnchoredPosition().y; }

    ScrollView& view = Box(root, "List", Vec2(500)).Add<ScrollView>();
    // Must stay declared after the view, whose node is its parent, as members are initialised in
    // the order of declaration.
    Node& content = Box(view.GetNode(), "Content", {500, 2000});
};

TEST_F(ScrollViewTest, CoastsAfterAFlickAndComesToAFullRest) {
    Drag(kMiddle, kMiddle + Vec2(70, 100));
    const float released = Offset();
    ASSERT_TRUE(RunUntil([&] { return view.Velocity() == Vec2(0); }, 5));
    EXPECT_GT(Offset(), released + 100);
    EXPECT_EQ(content.AnchoredPosition().x, 0);

    int reports = 0;
    // Added after the list has stopped, so a list that still crept by tiny amounts would be caught
    // reporting.
    view.onValueChanged.Add([&](Vec2) { ++reports; });
    RunFrames(10);
    EXPECT_EQ(reports, 0);
}

TEST_F(ScrollViewTest, EdgesStretchAndSpringBackExactlyOrHoldFast) {
    // Pulled 400 past the top, the list gives way by less than half of that. The pointer is held
    // down so that the stretch can be measured before the spring back begins.
    DragAndHold(kMiddle, kMiddle - Vec2(0, 400));
    EXPECT_THAT(Offset(), ::testing::AllOf(::testing::Lt(-50), ::testing::Gt(-200)));
    SendPointer(PointerPhase::Up, kMiddle - Vec2(0, 400));
    RunSeconds(1);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(view.Velocity(), Vec2(0));

    // Fast enough to run past the bottom, after which it must settle on the edge exactly.
    view.SetVelocity({0, 9000});
    RunSeconds(3);
    EXPECT_EQ(Offset(), 1500);

    view.movement = ScrollMovement::Clamped;
    Drag(kMiddle, kMiddle + Vec2(0, 400));
    EXPECT_EQ(Offset(), 1500);

    // Content shorter than the view has nowhere to scroll, so it returns to the top.
    content.SetSizeDelta({500, 100});
    RunFrames();
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelAndTheScrollbarMoveItAndStayInStep) {
    auto& bar = root.AddChild("Bar").Add<Scrollbar>();
    view.SetScrollbar(kVertical, &bar);
    view.wheelStep = 125;
    Input::PostPointer({.phase = PointerPhase::Wheel, .position = kMiddle, .wheel = {0, -3}});
    RunFrames();
    // Three notches of 125 make 375, a quarter of 1500. The bar's value runs from 1 at the top to
    // 0 at the bottom, hence 0.75, and its size is the visible share, 500 / 2000.
    EXPECT_EQ(Offset(), 375);
    EXPECT_EQ(bar.Value(), 0.75f);
    EXPECT_EQ(bar.Size(), 0.25f);

    bar.SetValue(0);
    // Read without running a frame: the bar moves the list at once.
    EXPECT_EQ(Offset(), 1500);
}

}  // namespace
}  // namespace Engine
