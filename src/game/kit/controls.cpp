#include "game/kit/controls.h"

#include "engine/ui/rect_clip.h"
#include "game/kit/buttons.h"
#include "game/kit/labels.h"

namespace Game::Kit {

using namespace Engine;

namespace {

constexpr Vec2 kSwitchSize{190, 88};
constexpr float kKnobTravel = 48;
constexpr float kTabHeight = 108;

}  // namespace

Quendel::CustomToggleSlider& Switch(Node& parent, std::string name) {
    Node& node = Box(parent, std::move(name), kSwitchSize);
    Detail::AddTouchArea(node);
    Node& offTrack = Plate(node, "Off", "ui/switch_off", kSwitchSize).GetNode();
    Node& onTrack = Plate(node, "On", "ui/switch_on", kSwitchSize).GetNode();

    auto& toggle = node.Add<Quendel::CustomToggleSlider>();
    toggle.toggleTransform = Icon(node, "Knob", "ui/switch_knob").GetNode();
    toggle.onPosition = {kKnobTravel, 0};
    toggle.offPosition = {-kKnobTravel, 0};
    toggle.enableOnOffContent = true;
    toggle.onObjects = {onTrack};
    toggle.offObjects = {offTrack};
    toggle.Refresh();
    return toggle;
}

Node& TabRow(Node& parent, std::string name) {
    Node& row = Row(parent, std::move(name), {.gap = Space::kTight});
    row.Add<Quendel::CustomToggleGroup>();
    return row;
}

Quendel::JustToggle& Tab(Node& row, std::string name, std::string_view caption, float width) {
    Node& node = Box(row, std::move(name), {width, kTabHeight});
    Detail::AddTouchArea(node);
    const auto look = [&](const char* lookName, Art plate, const TextStyle& style) -> Node& {
        Node& face = Fill(Plate(node, lookName, plate)).GetNode();
        Text(face, "Caption", caption, style, width - 2 * Space::kGap);
        return face;
    };
    auto& toggle = node.Add<Quendel::JustToggle>();
    toggle.contentsInactive = {look("Off", "ui/tab_off", Type::kCaption)};
    toggle.contentsActive = {look("On", "ui/tab_on", Type::Plain(52))};
    toggle.scaleBounceEffect = false;
    toggle.SetGroup(row.Get<ToggleGroup>());
    toggle.Refresh();
    return toggle;
}

Engine::TextField& TextField(Node& parent, std::string name, std::string_view placeholder, Vec2 size) {
    if (size.x <= 0) size.x = RoomIn(parent);
    Node& node = Plate(parent, std::move(name), "ui/text_field", size).GetNode();
    Detail::AddTouchArea(node);
    const Vec2 inside = size - Vec2(2 * Space::kWide, Space::kGap);
    Label& hint = TextBox(node, "Placeholder", placeholder, Type::Plain(48, Palette::kFadedInk), inside);
    Label& text = TextBox(node, "Text", "", Type::kBody, inside);

    auto& field = node.Add<Engine::TextField>();
    field.SetLabel(text);
    field.SetPlaceholder(&hint.GetNode());
    return field;
}

ScrollListParts ScrollList(Node& parent, std::string name, Vec2 size, float gap) {
    if (size.x <= 0) size.x = RoomIn(parent);
    Node& node = Box(parent, std::move(name), size);
    Detail::AddTouchArea(node);
    node.Add<RectClip>();
    const Padding ends{.top = Space::kTight, .bottom = Space::kTight};
    Node& content = Dock(Column(node, "Content", {.gap = gap, .padding = ends, .size = {size.x, 0}}), At::kTop);

    auto& view = node.Add<ScrollView>();
    view.horizontal = false;
    view.SetContent(content);
    return {node, view, content};
}

}  // namespace Game::Kit
