#include "engine/ui/shine_effect.h"
#include "engine/ui/typewriter.h"
#include "game/hud/widgets/slider_bar.h"
#include "game/hud/win/coin_bar.h"
#include "game/hud/win/reward_panel.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

constexpr float kWidth = Kit::Space::kPageWidth;
constexpr Engine::Vec2 kButtonSize{470, 156};
// How far the gain's pill reaches below the ad button, with a little to spare.
constexpr float kGainHang = 76;

}  // namespace

// Each block has a slot of a fixed size, so that nothing shifts while they are revealed one by one.
RewardPanel& RewardPanel::Build(Node& root) {
    auto& panel = root.Add<RewardPanel>();
    // Above the booster bar, and the banner's slot under it while that shows, which the level's screen behind keeps: so
    // that the claims and the gain under the ad button stand clear of the boosters behind the dimmer.
    Node& stage = Kit::Stage(panel, Kit::Space::kGap, panel._room);
    panel.BuildHeading(stage);
    panel.BuildFeatureGroup(stage);
    panel.BuildRewardGroup(stage);
    return panel;
}

void RewardPanel::BuildHeading(Node& stage) {
    Node& heading = Kit::Box(stage, "Heading", {kWidth, 330});
    const auto addWord = [&](std::string_view word, const Engine::TextStyle& style, float y) {
        Engine::Label& label = Kit::TextBox(heading, "Word", word, style, {kWidth, 190});
        auto& typewriter = Kit::Hidden(Kit::Pin(label, At::kCenter, {0, y})).GetNode().Add<Engine::Typewriter>();
        typewriter.charactersPerSecond = 40;
        _levelCompletedTWs.push_back(typewriter);
    };
    addWord("Level", Kit::Type::kDisplay, 80);
    addWord("Completed!", Kit::Type::Outlined(144, Kit::Palette::kGold), -65);
}

void RewardPanel::BuildFeatureGroup(Node& stage) {
    constexpr Engine::Vec2 kSize{880, 230};
    _featureSlot = Kit::Box(stage, "FeatureSlot", kSize);
    Node& card = Kit::Plate(*_featureSlot, "Feature", "ui/card", kSize).GetNode();
    _featureGroup = card;

    Kit::Pin(Kit::TextBox(card, "Caption", "Next unlock", Kit::Type::kBody, {580, 70}), At::kCenter, {-105, 50});
    const SliderBar bar =
        Kit::Pin(SliderBar::Create(card, "Bar", Kit::Hue::Green, {580, 72}), At::kCenter, {-105, -32});
    _newFeatureBar = bar.slider;
    _newFeatureProgressText = bar.label;

    Node& spot = Kit::Pin(Kit::Box(card, "Spot"), At::kCenter, {310, 4});
    Kit::Rays(spot, 220);
    _newFeatureIcon = Kit::Icon(spot, "Icon", {}, 170);
}

void RewardPanel::BuildRewardGroup(Node& stage) {
    Node& slot = Kit::Box(stage, "RewardSlot", {kWidth, 920});
    Node& group = Kit::Column(slot, "Reward");
    _rewardGroup = group;

    Node& prize = Kit::Box(group, "Prize", {kWidth, 380});
    Kit::Pin(Kit::Showcase(prize, "shop/coins_3", 360), At::kCenter, {0, 30});
    Node& amount = Kit::Pin(Kit::Row(prize, "Amount", {.gap = Kit::Space::kTight}), At::kBottom, {0, 70});
    Kit::Icon(amount, "Coin", "icons/coin", 120);
    _rwCoinText = Kit::Text(amount, "Coins", "", Kit::Type::kAmount, 500);

    // Room below the buttons for the gain that hangs under the ad button, so that the stage, which keeps clear of the
    // booster bar, holds it too.
    Node& buttons =
        Kit::Row(group, "Buttons", {.align = Engine::Alignment::UpperCenter, .size = {0, kButtonSize.y + kGainHang}});
    const auto claim = Kit::Button(buttons, "ClaimButton", "", {.size = kButtonSize});
    _claimButton = claim;
    _rwBaseText = claim.label;

    const auto ad = Kit::AdButton(buttons, "ClaimAdButton", "", kButtonSize);
    // It stops the arrow where the player tapped it: in the moment a standard button waits, the arrow would run on into
    // the next stretch, and pay less than the button offered.
    ad.button.SetActsAtOnce(true);
    Kit::Shine(ad.face.GetNode());
    _claimAdButton = ad;
    const auto gain = Kit::Pin(Kit::CounterPill(ad.node, "Gain", "icons/coin", 240), At::kBottom, {0, -12});

    _multiplierBar = CoinBar::Create(group, *ad.label, gain.label);
    _multiplierBar->GetNode().SetSiblingIndex(buttons.SiblingIndex());
}

}  // namespace Game
