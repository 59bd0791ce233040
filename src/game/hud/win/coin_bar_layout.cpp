#include <array>

#include "game/hud/win/coin_bar.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

struct Stretch {
    // A configured range gets its label only if it equals this one.
    Engine::Vec2 range;
    Kit::Hue hue;
};

constexpr std::array kStretches{Stretch{{-310, -186}, Kit::Hue::Blue}, Stretch{{-186, -62}, Kit::Hue::Purple},
                                Stretch{{-62, 62}, Kit::Hue::Orange}, Stretch{{62, 186}, Kit::Hue::Purple},
                                Stretch{{186, 310}, Kit::Hue::Blue}};
constexpr float kMagnification = 1.25f;
constexpr float kArrowSize = 84;
// The end tiles reach out beyond their ranges by half the arrow, so that the arrow, whose tip stands on the range's end
// at the turns, never runs past them.
constexpr float kEndReach = kArrowSize / 2;
constexpr float kTrackRim = 20;

}  // namespace

CoinBar& CoinBar::Create(Engine::Node& parent, Engine::Label& multiplierText, Engine::Label& rewardText) {
    Engine::Node& root = Kit::Box(parent, "CoinBar", {900, 250});
    auto& bar = root.Add<CoinBar>();
    bar.txtCoinMultiplier = multiplierText;
    bar.txtCoinReward = rewardText;

    Engine::Node& track =
        Kit::Pin(
            Kit::Plate(root, "Track", "ui/card",
                       {kStretches.back().range.y - kStretches.front().range.x + 2 * (kEndReach + kTrackRim), 140}),
            Kit::At::kCenter, {0, 30})
            .GetNode();
    track.SetLocalScale(kMagnification);
    for (const auto& [range, hue] : kStretches) {
        const float left = range.x - (range == kStretches.front().range ? kEndReach : 0);
        const float right = range.y + (range == kStretches.back().range ? kEndReach : 0);
        const float width = right - left;
        Engine::Image& tile = Kit::Plate(track, "Stretch", Kit::SpriteIn("ui/button_small", hue), {width, 104});
        Kit::Pin(tile, Kit::At::kCenter, {left + width / 2, 2});
        const auto style = Kit::Type::Outlined(46, Engine::Color::White(), Kit::ShadeOf(hue));
        Engine::Label& label = Kit::TextBox(tile.GetNode(), "Multiplier", "X1", style, {width - 28, 70});
        bar._textRanges.push_back({Kit::Pin(label, Kit::At::kCenter, {0, 8}), range});
    }

    bar.coinArrow =
        Kit::Pin(Kit::Icon(track, "Arrow", "icons/arrow", kArrowSize), Kit::At::kCenter, {0, -72}).GetNode();
    bar.coinArrow->SetLocalAngle(90);
    return bar;
}

}  // namespace Game
