/*
 * Sends simulated pointer events to buttons, drag targets and colliders, and checks which node
 * receives what and in which order. The recorders and buttons write plain words to one log in the
 * fixture, and Take empties it, so an expectation covers just the events since the last one. Other
 * tests ask Raycast directly for the hits under a point or for the nodes a tap could reach. The
 * last one follows which InputModule is current and what it remembers of each pointer.
 */
#include "canvas_fixture.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer/box_collider_2d.h"
#include "engine/ui/pointer/input_module.h"
#include "engine/ui/rect_clip.h"

namespace Engine {
namespace {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

class TapRecorder : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    explicit TapRecorder(Lines& log) : _log(log) {}
    void OnPointerDown(const PointerEvent&) override { _log.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { _log.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { _log.push_back("click"); }

private:
    Lines& _log;
};

class DragRecorder : public Component, public DragHandler {
public:
    explicit DragRecorder(Lines& log) : _log(log) {}
    void OnBeginDrag(const PointerEvent&) override { _log.push_back("begin"); }
    void OnDrag(const PointerEvent&) override { _log.push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { _log.push_back("end"); }

private:
    Lines& _log;
};

class PointerTest : public CanvasFixture {
protected:
    Node& AddButton(Node& parent, const std::string& name, Vec2 position = {}) {
        Node& node = Box(parent, name, Vec2(200), position);
        // The name is captured by value because the callback outlives this call. The log it writes
        // to is the fixture's.
        node.Add<Button>().onClick.Add([this, name] { log.push_back(name); });
        return node;
    }
    // Hands over the lines so far and leaves the log empty.
    Lines Take() { return std::exchange(log, {}); }

    Lines log;
};

TEST_F(PointerTest, APressEndsInAClickOrADragOrNothing) {
    Node& list = Box(root, "List", Vec2(800));
    Node& item = Box(list, "Item", Vec2(200));
    item.Add<TapRecorder>(log);
    // The icon lies over the middle, so the presses land on it and have to find their way up to
    // the item's handlers.
    Box(item, "Icon", Vec2(50));

    // The item reaches 100 from the middle. With nothing to drag, a press that moves by 80 is
    // released on it and still clicks, while one that moves by 300 is not. A cancelled press gets
    // its "up" but no click.
    Drag(kMiddle, kMiddle + Vec2(80, 0));
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click"));
    Drag(kMiddle, kMiddle + Vec2(300, 0));
    EXPECT_THAT(Take(), ElementsAre("down", "up"));
    SendPointer(PointerPhase::Down, kMiddle);
    SendPointer(PointerPhase::Cancel, kMiddle);
    EXPECT_THAT(Take(), ElementsAre("down", "up"));

    list.Add<DragRecorder>(log);
    // The drag target is the list above the item. A move of 10 is too short to start a drag, so it
    // remains a click. At 80 the drag begins and takes the press from the item, which gets its
    // "up" early and no click.
    Drag(kMiddle, kMiddle + Vec2(10, 0));
    EXPECT_THAT(Take(), ElementsAre("down", "up", "click"));
    Drag(kMiddle, kMiddle + Vec2(80, 0), 1);
    EXPECT_THAT(Take(), ElementsAre("down", "begin", "up", "drag", "end"));
}

TEST_F(PointerTest, FingersAreTrackedApart) {
    const Vec2 left = ScreenPointOf(AddButton(root, "Left", {-300, 0}));
    const Vec2 right = ScreenPointOf(AddButton(root, "Right", {300, 0}));
    SendPointer(PointerPhase::Down, left, 0);
    SendPointer(PointerPhase::Down, right, 1);
    SendPointer(PointerPhase::Up, right, 1);
    SendPointer(PointerPhase::Up, left, 0);
    // Clicks come in the order of release and not of pressing.
    EXPECT_THAT(log, ElementsAre("Right", "Left"));
    EXPECT_EQ(root.Child(0).Get<Button>()->State(), SelectableState::Normal);
}

TEST_F(PointerTest, ANodeMayBeDestroyedAtAnyStepOfAPress) {
    for (const auto state : {SelectableState::Hovered, SelectableState::Pressed}) {
        Node& node = AddButton(root, "Doomed");
        node.Add<DragRecorder>(log);
        // The node destroys itself from inside its own callback, once on hover and once on press.
        // The rest of the gesture must then go on without it, so neither a click nor a drag is
        // logged.
        node.Get<Button>()->onStateChanged.Add(&node, [&node, state](SelectableState now) {
            if (now == state) node.DestroyNow();
        });
        Drag(kMiddle, kMiddle + Vec2(50, 0));
        EXPECT_EQ(root.ChildCount(), 0);
    }
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PointerTest, HitsComeInTheReverseOrderOfPainting) {
    const auto collider = [](Node& node, SortKey key) -> Node& {
        node.Add<BoxCollider2D>(Vec2(100));
        // The collider draws nothing itself. Its place in the order comes from the sprite on its
        // child.
        node.AddChild("Look").Add<SpriteRenderer>().SetSorting(key);
        return node;
    };
    Node& front = collider(Node::Create("Front"), {SortingLayer::Shelves, 2});
    Node& back = collider(Node::Create("Back"), {SortingLayer::Shelves, 1});
    Node& lifted = Node::Create("Lifted");
    lifted.Add<SortingGroup>().SetSortingLayer(SortingLayer::Tutorial);
    Node& taught = collider(lifted.AddChild("Taught"), {});
    collider(Node::Create("Disabled"), {}).Get<BoxCollider2D>()->SetEnabled(false);
    Node& highlight = Box(root, "Highlight", Vec2(100));
    // Its own sorting puts this canvas above the root's later children, although it comes before
    // them in the tree.
    highlight.Add<Canvas>().SetOverrideSorting(true);
    highlight.Get<Canvas>()->SetSortingOrder(1);
    Node& dimmer = Box(root, "Dimmer", Vec2(100));
    // Zero alpha doesn't stop an image from being hit, as the expected list includes the dimmer.
    // The node scaled to nothing and the disabled collider are absent from it.
    dimmer.Get<Image>()->SetAlpha(0);
    Node& card = Box(dimmer, "Card", Vec2(100));
    Box(root, "Shrunk", Vec2(100)).SetLocalScale(0);

    // A child is painted after its parent, so the card comes before the dimmer.
    EXPECT_THAT(Raycast::All(kMiddle), ElementsAre(&taught, &highlight, &card, &dimmer, &front, &back));
}

TEST_F(PointerTest, GroupsClipsAndHolesDecideWhatIsReached) {
    AddButton(root, "Behind");
    Node& panel = root.AddChild("Panel");
    panel.SetSizeDelta(Vec2(100));
    AddButton(panel, "Front");
    const Vec2 corner = kMiddle + Vec2(45);

    auto& group = panel.Add<CanvasGroup>();
    // A group that isn't interactable still blocks: the tap reaches neither its own button nor the
    // one behind.
    group.SetInteractable(false);
    Tap(kMiddle);
    EXPECT_THAT(Take(), IsEmpty());
    // Without blocking, the same tap passes through to the button behind.
    group.SetBlocksRaycasts(false);
    Tap(kMiddle);
    EXPECT_THAT(Take(), ElementsAre("Behind"));
    // A disabled group no longer counts, so the taps below depend on the clip and the mask alone.
    group.SetEnabled(false);

    panel.Add<RectClip>();
    panel.Add<Mask>(MaskMode::Outside);
    // The middle falls in the hole. The corner point, at 45 on both axes, is inside the clip's 50
    // but outside the hole, so "Front" gets it. At 65 the clip cuts "Front" off, although the
    // button itself reaches 100.
    for (const Vec2 point : {kMiddle, corner, corner + Vec2(20)}) {
        Tap(point);
    }
    EXPECT_THAT(Take(), ElementsAre("Behind", "Front", "Behind"));
}

TEST_F(PointerTest, ListsWhatATapWouldReachWithAPointThatWorks) {
    AddButton(root, "Covered");
    // The cover reaches 200 and this button runs from 50 to 250, so its middle is hidden but a
    // strip 50 wide stays free.
    AddButton(root, "Peeking", {150, 0});
    Box(root, "Cover", Vec2(400));
    AddButton(root, "Locked", {0, 500}).Get<Button>()->SetInteractable(false);
    // Runs from -680 to -480 with the screen's edge at -540, so its middle is off the screen and
    // 60 units can be tapped.
    AddButton(root, "HalfOff", {-580, 0});

    // The name is logged first and the tap at the given point adds the name of the button it
    // reached, so a point that works shows up as a pair.
    for (const Raycast::Tappable& tappable : Raycast::Tappables()) {
        log.push_back(tappable.node->Name());
        Tap(tappable.screenPoint);
    }
    EXPECT_THAT(log, ElementsAre("HalfOff", "HalfOff", "Peeking", "Peeking"));
}

TEST_F(PointerTest, TheCurrentInputModuleKeepsWhatEachPointerLastHit) {
    Node& left = Box(root, "Left", Vec2(200), {-300, 0});
    Box(root, "Right", Vec2(200), {300, 0});
    // Taps work without a module. One is needed just to look up what a pointer last hit.
    EXPECT_EQ(InputModule::Current(), nullptr);
    Tap(left);

    auto& first = Node::Create("Events").Add<InputModule>();
    auto& second = Node::Create("Other events").Add<InputModule>();
    EXPECT_EQ(InputModule::Current(), &second) << "the one enabled last";
    EXPECT_EQ(second.LastEvent(PointerInput::kMouse), nullptr) << "taps before it came are not its own";

    Tap(left);
    SendPointer(PointerPhase::Down, kMiddle + Vec2(300, 0), 0);
    // Moves to a spot with no box. The hit becomes empty, but the position of the press is kept.
    SendPointer(PointerPhase::Move, kMiddle + Vec2(0, 500), 0);
    EXPECT_EQ(second.LastEvent(PointerInput::kMouse)->hit.Get(), &left);
    EXPECT_EQ(second.LastEvent(0)->hit.Get(), nullptr) << "the finger has moved off everything";
    EXPECT_EQ(second.LastEvent(0)->pressPosition, kMiddle + Vec2(300, 0));
    EXPECT_EQ(second.LastEvent(1), nullptr);
    // The earlier module isn't the current one and so records nothing.
    EXPECT_EQ(first.LastEvent(PointerInput::kMouse), nullptr);

    // Switching off the current module hands the role back to the one before, which then records
    // the finger's release although it never saw the press.
    second.SetEnabled(false);
    EXPECT_EQ(InputModule::Current(), &first);
    EXPECT_EQ(second.LastEvent(0), nullptr) << "a module forgets when it is switched off";
    SendPointer(PointerPhase::Up, kMiddle + Vec2(300, 0), 0);
    EXPECT_EQ(first.LastEvent(0)->hit->Name(), "Right");
    first.GetNode().DestroyNow();
    EXPECT_EQ(InputModule::Current(), nullptr);
}

}  // namespace
}  // namespace Engine
