/*
 * Builds a reward cell or a list row out of child nodes and hands back references to them. The
 * plain forms make a fresh box under the parent and pass it to the Make forms, which set the
 * node's size and add the plate first, then the picture and the lettering. Proportions follow the
 * size in the options, so a cell of another size keeps its look.
 */
#include "game/kit/cells.h"

#include <algorithm>

#include "game/kit/arrange.h"
#include "game/kit/labels.h"

namespace Game::Kit {

using namespace Engine;

namespace {

// A row's lip pushes its middle up.
constexpr float kRowLift = 6;

}  // namespace

RewardCellParts RewardCell(Node& parent, std::string name, const RewardCellOptions& options) {
    return MakeRewardCell(Box(parent, std::move(name)), options);
}

RewardCellParts MakeRewardCell(Node& node, const RewardCellOptions& options) {
    const Vec2 size = options.size;
    const float side = std::min(size.x, size.y);
    node.SetSizeDelta(size);
    Image& plate = Fill(Plate(node, "Plate", options.plate, size));
    plate.SetEnabled(bool(options.plate.sprite));
    // Reads the state set just above: a shown plate leaves a rim around the icon, a bare icon
    // takes more. At the default 200 by 220 the side is 200, which gives 136 or 180.
    const float iconSize = side * (plate.IsEnabled() ? 0.68f : 0.9f);
    Image& icon = Pin(Icon(node, "Icon", options.icon, iconSize), At::kCenter, {0, size.y * 0.11f});
    Label& amount = Pin(Text(node, "Amount", options.amount, Type::Outlined(side * 0.25f), size.x * 0.88f), At::kBottom,
                        {0, size.y * 0.23f});
    return {node, plate, icon, amount};
}

ListRowParts ListRow(Node& parent, std::string name, const ListRowOptions& options) {
    return MakeListRow(Box(parent, std::move(name)), options);
}

ListRowParts MakeListRow(Node& node, const ListRowOptions& options) {
    const Vec2 size{options.size.x > 0 ? options.size.x : RoomIn(node), options.size.y};
    node.SetSizeDelta(size);
    Image& plate = Fill(Plate(node, "Plate", options.plate, size));
    plate.SetEnabled(bool(options.plate.sprite));

    Ref<Image> icon;
    float left = Space::kWide;
    if (options.icon.sprite) {
        const float iconSize = size.y * 0.68f;
        icon = Dock(Icon(node, "Icon", options.icon, iconSize), At::kLeft, {Space::kGap, kRowLift});
        left += iconSize;
    }
    // The text gets what the icon, the trailing part and the spacing leave. In a row 140 high an
    // icon adds 95.2 to the left edge and takes as much from the text.
    const Vec2 textSize{size.x - left - options.trailingWidth - Space::kGap, size.y - Space::kWide};
    Label& label = Dock(TextBox(node, "Caption", options.text, Type::kBody, textSize, TextAlign::Left), At::kLeft,
                        {left, kRowLift});
    Node& trailing = Dock(Row(node, "Trailing", {.gap = Space::kTight}), At::kRight, {Space::kGap, kRowLift});
    return {node, plate, icon, label, trailing};
}

}  // namespace Game::Kit
