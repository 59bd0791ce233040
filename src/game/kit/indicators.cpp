/*
 * Builds pills, badges, tags and bars, and returns either their parts or the component that drives
 * them. Badges and tags rest on a capsule, a plate with a row on it that grows with its caption; a
 * countdown tag is a plain tag with its padding altered and a clock added. Both kinds of bar start
 * from the same track and fill, after which each adds its own component. Fills start empty, and
 * the caller or the component moves them.
 */
#include "game/kit/indicators.h"

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "game/kit/arrange.h"
#include "game/kit/labels.h"

namespace Game::Kit {

using namespace Engine;

namespace {

constexpr float kPillIcon = 104;
constexpr float kPillPlus = 84;
// On each side of a tag's caption.
constexpr float kTagPadding = 22;
// Between a bar's track and its fill, as a share of its height.
constexpr float kBarInset = 0.11f;
// Kept clear at each end of a bar's value, as a share of its height: the rim and the rounding of the end at the
// height of the letters, so that a long value such as "958/1500" shrinks rather than run over the rim.
constexpr float kBarValueEnd = 0.25f;

// A plate that widens with the row on it.
Image& Capsule(Node& parent, std::string name, Art art, Vec2 minSize, Padding padding) {
    Image& plate = Plate(parent, std::move(name), art);
    MakeRow(plate.GetNode(), {.gap = 6, .padding = padding, .size = {0, minSize.y}});
    // The floor for the width: a short caption leaves the plate at this size, a longer one widens
    // it through the row.
    plate.GetNode().Add<LayoutElement>().minSize.x = minSize.x;
    return plate;
}

struct BarParts {
    Image& track;
    Image& fill;
    Vec2 size;
};

BarParts Bar(Node& parent, std::string name, const BarOptions& options) {
    const Vec2 size{options.size.x > 0 ? options.size.x : RoomIn(parent), options.size.y};
    Image& track = Plate(parent, std::move(name), "ui/progress_track", size);
    const float inset = size.y * kBarInset;
    Image& fill =
        Fill(Plate(track.GetNode(), "Fill", SpriteIn("ui/progress_fill", options.hue)), {inset, inset, inset, inset});
    for (Image* image : {&track, &fill}) {
        // Both images take the track's ratio, so that fill and track are scaled alike. A track
        // sprite 128 high on a bar 64 high gives 2.
        image->SetPixelsPerUnitMultiplier(track.GetSprite().Size().y / size.y);
    }
    fill.SetFill(FillMethod::Horizontal, FillOrigin::Left);
    fill.SetFillAmount(0);
    return {track, fill, size};
}

}  // namespace

IndicatorParts CounterPill(Node& parent, std::string name, Art icon, float width, bool plus) {
    Node& node = Box(parent, std::move(name), {width, kPillIcon});
    // Starts a quarter of the icon in from the left, so that the icon juts out over the pill's
    // end: with a width of 300 the plate is 274 wide and begins at 26.
    Image& plate = Dock(Plate(node, "Pill", "ui/pill", {width - kPillIcon / 4, 0}), At::kRight);
    Image& picture = Dock(Icon(node, "Icon", icon, kPillIcon), At::kLeft);
    if (plus) Dock(Icon(node, "Plus", "icons/plus_green", kPillPlus), At::kRight, {-4, 0});
    // Stretched between the icon and the plus, which also keeps the label from hugging its text.
    // At a width of 300 with a plus, 300 - 104 - 84 leaves 112 for the value.
    Label& label = Fill(Text(node, "Value", "0", Type::Outlined(46)),
                        {.left = kPillIcon, .right = plus ? kPillPlus : Space::kGap, .bottom = 2});
    return {node, plate, label, picture};
}

IndicatorParts Badge(Node& parent, std::string name, std::string_view text, Hue hue) {
    const Art art = hue == Hue::Green ? "ui/badge_green" : "ui/badge";
    // The sprite's own size is the minimum, so a single digit sits on the badge undistorted by a
    // narrower row.
    Image& plate = Capsule(parent, std::move(name), art, art.sprite.Size(), {.left = 16, .right = 16, .bottom = 6});
    Node& node = Pin(plate.GetNode(), At::kTopRight, {-14, -14});
    return {node, plate, Text(node, "Count", text, Type::Outlined(38, Color::White(), ShadeOf(hue)), 140)};
}

IndicatorParts Tag(Node& parent, std::string name, std::string_view text, float minWidth, float maxWidth) {
    Image& plate = Capsule(parent, std::move(name), "ui/tag", {minWidth, 60},
                           {.left = kTagPadding, .right = kTagPadding, .bottom = 4});
    // The larger of the two limits counts, so a minimum of 600 with the default maximum of 520
    // lets the caption use 600.
    return {plate.GetNode(), plate, Text(plate.GetNode(), "Caption", text, Type::kNote, std::max(minWidth, maxWidth))};
}

IndicatorParts CountdownTag(Node& parent, std::string name, float minWidth, float maxWidth) {
    IndicatorParts tag = Tag(parent, std::move(name), "00:00", minWidth, maxWidth);
    // Relies on the row that Tag has put on this node. The left padding becomes 88 - 22 = 66,
    // which with the 22 at the right makes up kCountdownTagFrame and clears room for the clock.
    tag.node.Get<LayoutGroup>()->padding.left = kCountdownTagFrame - kTagPadding;
    tag.icon = Pin(Icon(tag.node, "Clock", "icons/clock", 80), At::kLeft, {24, 2});
    return tag;
}

Quendel::ProgressBar& ProgressBar(Node& parent, std::string name, const BarOptions& options) {
    const auto [track, fill, size] = Bar(parent, std::move(name), options);
    auto& bar = track.GetNode().Add<Quendel::ProgressBar>();
    bar.imgBackground = track;
    bar.imgProgressValue = fill;
    if (options.valueLabel) {
        // At the default height of 64 the letters are 42.24 high and 16 units stay clear at each
        // end, so a bar 400 wide gives its value 368.
        bar.txtValue =
            Text(track.GetNode(), "Value", "", Type::Outlined(size.y * 0.66f), size.x - 2 * kBarValueEnd * size.y);
    }
    return bar;
}

Quendel::SectionedProgressBar& SectionedBar(Node& parent, std::string name, int sections, const BarOptions& options) {
    const auto [track, fill, size] = Bar(parent, std::move(name), options);
    auto& slider = track.GetNode().Add<Slider>();
    slider.SetInteractable(false);
    slider.SetFill(&fill.GetNode());

    // Each divider stands on the right edge of a share of the row. The last share has none, and is always there.
    Node& dividers = Layer(fill.GetNode(), "Dividers");
    auto& row = dividers.Add<HorizontalLayoutGroup>();
    row.controlChildWidth = row.controlChildHeight = row.expandChildWidth = row.expandChildHeight = true;
    row.reverseOrder = true;
    // Added before any divider and therefore the first child; the reversed order puts it at the
    // right end, where no line is wanted.
    Box(dividers, "LastSection");
    // The height is captured by value, since the prefab can build a section after this function
    // has returned. It equals the fill's height, 49.92 on a bar of 64.
    const Prefab divider("Divider", [height = size.y * (1 - 2 * kBarInset)](Node& section) {
        Pin(Plate(section, "Line", "ui/white_square", {7, height}), At::kRight).SetColor(Palette::kInk);
    });
    return track.GetNode().Add<Quendel::SectionedProgressBar>(
        Quendel::SectionedProgressBar::Settings{.barSlider = slider,
                                                .barDividerTemplate = divider,
                                                .barDividerParent = dividers,
                                                .autoInitOnCreate = true,
                                                .initialBarCount = sections});
}

}  // namespace Game::Kit
