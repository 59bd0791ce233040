/*
 * Shows a count as a number and as a horizontal fill cut into sections. Build creates the sprites
 * and the text; InitBarCount then sets the maximum that ShowFill measures against, and
 * UpdateCurrentAmount moves the fill towards a new count. The number changes at once, while the
 * fill follows in a tween. ShowFill records the amount on display in _value, so that the next
 * tween starts from where the fill stands.
 */
#include "game/board/shelves/single_shelf_amount_bar.h"

#include <string>

#include "engine/tween/tweens.h"
#include "game/board/board_art.h"

namespace Game {
namespace {

using namespace Engine;
using namespace BoardArt;

constexpr float kTrackWidth = 1.9f;
// Narrower than the track, so a full bar leaves (1.9 - 1.77) / 2 = 0.065 of it bare at either end.
constexpr float kFillWidth = 1.77f;

}  // namespace

SingleShelfAmountBar& SingleShelfAmountBar::Build(Node& root) {
    auto& bar = root.Add<SingleShelfAmountBar>();
    auto& track = AddSprite(root, "Track", "board/amount_track", kShelfGauge, {0, -1.87f});
    SetWidth(track, kTrackWidth);
    bar._fill = AddSprite(track.GetNode(), "Fill", "board/amount_fill", kShelfGauge);
    // A child of the track, so that the dividers' x counts from the centre of the track, as the
    // fill's does.
    bar._barDividerParent = track.GetNode().AddChild("Dividers");

    Node& badge = AddSprite(root, "Badge", "board/amount_badge", kShelfGauge, {0.6f, 1.7f}).GetNode();
    badge.SetLocalScale(1.15f);
    bar._itemAmountText =
        AddText(badge, "Amount", Kit::Type::Outlined(0.54f), OnShelves(kShelfGauge.order + 1), {0, 0.02f});
    return bar;
}

void SingleShelfAmountBar::InitBarCount(int count) {
    // Set before ShowFill, which divides the bar by it.
    _maxValue = float(count);
    ShowFill(_maxValue);
    _itemAmountText->SetText(std::to_string(count));

    // A bar of `count` sections needs count - 1 dividers, and those of an earlier call are reused:
    // going from 5 sections to 3 destroys two of the four. At a count of zero only the check for
    // an empty list ends the loop.
    for (; std::ssize(_activeBarDividers) >= count && !_activeBarDividers.empty(); _activeBarDividers.pop_back()) {
        _activeBarDividers.back()->Destroy();
    }
    while (std::ssize(_activeBarDividers) < count - 1) {
        _activeBarDividers.push_back(
            AddSprite(*_barDividerParent, "Divider", "board/amount_divider", kShelfGauge).GetNode());
    }
    for (float section = 0; const auto& divider : _activeBarDividers) {
        // Three sections put the dividers at 1/3 and 2/3 of the width, which is x = -0.295 and
        // 0.295.
        divider->SetLocalPosition(kFillWidth * (++section / _maxValue - 0.5f), 0);
    }
}

void SingleShelfAmountBar::UpdateCurrentAmount(int count) {
    _itemAmountText->SetText(std::to_string(count));
    // An earlier tween would otherwise go on writing _value against the new one.
    Tweens::Kill(*this);
    Tweens::Float(*this, _value, float(count), 0.1f, [this](float value) { ShowFill(value); });
}

void SingleShelfAmountBar::ShowFill(float value) {
    _value = value;
    const float width = kFillWidth * InverseLerp(0, _maxValue, value);
    _fill->SetEnabled(width > 0);
    SetWidth(*_fill, width);
    // Moves the centre so that the left edge stays put: at 2 of 4 the width is 0.885 and x is
    // -0.4425, which keeps the edge at -0.885.
    _fill->GetNode().SetLocalPosition((width - kFillWidth) / 2, 0);
}

}  // namespace Game
