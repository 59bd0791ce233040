/*
 * Assembles interactive controls from plates, icons and labels, then adds the framework component
 * that drives them. A control is a box with a touch area; toggles hold one child node for each
 * state, and the component is given both before it is refreshed. Tabs and page dots look up the
 * toggle group on their row, so the row has to exist with its group first. Text fields and lists
 * work out a missing width from the parent before they create anything.
 */
#include "game/kit/controls.h"

#include "engine/animation/animator.h"
#include "engine/ui/rect_clip.h"
#include "framework/ui/scroll/scroll_rect_ex.h"
#include "game/kit/buttons.h"
#include "game/kit/labels.h"

namespace Game::Kit {

using namespace Engine;

namespace {

constexpr Vec2 kSwitchSize{190, 88};
// The switch's touch area is a little larger than its track, to make a target of at least 96 units.
constexpr Vec2 kSwitchTarget{200, 104};
constexpr float kKnobTravel = 48;
constexpr float kTabHeight = 108;

// A track with its own knob. The knob slides over from the other end whenever the look comes up.
Node& SwitchLook(Node& node, std::string name, Art track, float knobX) {
    Node& look = Plate(node, std::move(name), track, kSwitchSize).GetNode();
    Node& knob = Pin(Icon(look, "Knob", "ui/switch_knob"), At::kCenter, {knobX, 0}).GetNode();
    auto& animator = look.Add<Animator>();
    // The sign of the resting place gives the direction: the On knob rests at 48 and runs from -48
    // in 0.12 seconds, the Off knob runs the other way. Unscaled time lets it slide while the
    // game's time is stopped.
    animator.AddClip(AnimationClip("slide")).Drive(knob, Channel::X, {{0, -knobX}, {0.12f, knobX}});
    animator.unscaledTime = true;
    animator.defaultClip = "slide";
    return look;
}

}  // namespace

Quendel::CustomToggleSlider& Switch(Node& parent, std::string name) {
    Node& node = Box(parent, std::move(name), kSwitchTarget);
    Detail::AddTouchArea(node);
    Node& offTrack = SwitchLook(node, "Off", "ui/switch_off", -kKnobTravel);
    Node& onTrack = SwitchLook(node, "On", "ui/switch_on", kKnobTravel);

    auto& toggle = node.Add<Quendel::CustomToggleSlider>();
    toggle.enableOnOffContent = true;
    toggle.onObjects = {onTrack};
    toggle.offObjects = {offTrack};
    // Comes after both lists are filled, so that the refresh has the two looks to choose between.
    toggle.Refresh();
    return toggle;
}

Node& TabRow(Node& parent, std::string name) {
    Node& row = Row(parent, std::move(name), {.gap = Space::kTight});
    row.Add<Quendel::CustomToggleGroup>();
    return row;
}

Quendel::JustToggle& Tab(Node& row, std::string name, std::string_view caption, float width, bool onCream) {
    Node& node = Box(row, std::move(name), {width, kTabHeight});
    Detail::AddTouchArea(node);
    // Builds one state of the tab as a child of its own, with the caption inside the plate, so
    // that plate and lettering change together. The caption is held to the tab's width less a gap
    // at each side.
    const auto look = [&](const char* lookName, Art plate, const TextStyle& style) -> Node& {
        Node& face = Fill(Plate(node, lookName, plate)).GetNode();
        Text(face, "Caption", caption, style, width - 2 * Space::kGap);
        return face;
    };
    auto& toggle = node.Add<Quendel::JustToggle>();
    // The plates are named for the other cards, on which the cream one is the chosen one.
    if (onCream) {
        toggle.contentsInactive = {look("Off", "ui/tab_on", Type::Plain(48, Palette::kFadedInk))};
        toggle.contentsActive = {look("On", "ui/tab_off", Type::Outlined(52))};
    } else {
        toggle.contentsInactive = {look("Off", "ui/tab_off", Type::kCaption)};
        toggle.contentsActive = {look("On", "ui/tab_on", Type::Plain(52))};
    }
    toggle.scaleBounceEffect = false;
    // The group is the one that TabRow puts on the row, so a tab's direct parent has to be that
    // row.
    toggle.SetGroup(row.Get<ToggleGroup>());
    toggle.Refresh();
    return toggle;
}

Quendel::JustToggle& PageDot(Node& row, std::string name) {
    constexpr float kTarget = 96;
    Node& node = Box(row, std::move(name), {kTarget, kTarget});
    Detail::AddTouchArea(node);
    auto& toggle = node.Add<Quendel::JustToggle>();
    // Both pips are pinned to the centre of the same 96 unit box, so the dot changes from 40 to 76
    // without moving its neighbours.
    toggle.contentsInactive = {Pin(Icon(node, "Off", "ui/page_dot_off", 40), At::kCenter).GetNode()};
    toggle.contentsActive = {Pin(Icon(node, "On", "ui/page_dot_on", 76), At::kCenter).GetNode()};
    toggle.scaleBounceEffect = false;
    toggle.SetGroup(row.Get<ToggleGroup>());
    toggle.Refresh();
    return toggle;
}

Engine::TextField& TextField(Node& parent, std::string name, std::string_view placeholder, Vec2 size) {
    if (size.x <= 0) size.x = RoomIn(parent);
    Node& node = Plate(parent, std::move(name), "ui/text_field", size).GetNode();
    Detail::AddTouchArea(node);
    // The hint and the typed text share this box and the same default alignment, so that one takes
    // the other's place.
    const Vec2 inside = size - Vec2(2 * Space::kWide, Space::kGap);
    Label& hint = TextBox(node, "Placeholder", placeholder, Type::Plain(48, Palette::kFadedInk), inside);
    Label& text = TextBox(node, "Text", "", Type::kBody, inside);

    auto& field = node.Add<Engine::TextField>();
    field.SetLabel(text);
    field.SetPlaceholder(&hint.GetNode());
    return field;
}

ScrollListParts ScrollList(Node& parent, std::string name, Vec2 size, float gap) {
    // Settled before the box is made, because the content column below takes the same width.
    if (size.x <= 0) size.x = RoomIn(parent);
    Node& node = Box(parent, std::move(name), size);
    Detail::AddTouchArea(node);
    node.Add<RectClip>();
    const Padding ends{.top = Space::kTight, .bottom = Space::kTight};
    // Docked to the top with a height of 0, which leaves the height to the column's children; the
    // list is read from its upper end.
    Node& content = Dock(Column(node, "Content", {.gap = gap, .padding = ends, .size = {size.x, 0}}), At::kTop);

    // A sideways drag on it goes to what holds it, so that a list on a page lets the pages turn.
    auto& view = node.Add<Quendel::ScrollRectEx>();
    view.horizontal = false;
    view.SetContent(content);
    return {node, view, content};
}

}  // namespace Game::Kit
