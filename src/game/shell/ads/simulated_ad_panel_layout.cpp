// The two simulated ads: a card for a rewarded one, a whole page for an interstitial. Each has a picture to tap, a line
// that it is simulated, and a way to close it.
#include "engine/scene/node.h"
#include "game/kit/kit.h"
#include "game/shell/ads/simulated_ad_panel.h"

namespace Game {

namespace {

constexpr float kShowcaseSize = 300;
constexpr float kTextWidth = 700;

}  // namespace

SimulatedAdPanel& SimulatedAdPanel::BuildRewarded(Engine::Node& root) {
    auto& panel = root.Add<SimulatedAdPanel>();
    panel._rewarded = true;
    const auto popup = Kit::Popup(panel, {.title = "Rewarded Ad", .hue = Kit::Hue::Purple});
    Engine::Node& picture = Kit::Box(popup.card, "AdPicture", {kShowcaseSize, kShowcaseSize});
    Kit::Showcase(picture, "icons/ad", kShowcaseSize);
    panel._adButton = &Kit::MakeTappable(picture);
    Kit::Paragraph(Kit::Well(popup.card, "Notice"), "Notice", "Simulated ad: nothing real is shown.", Kit::Type::kBody,
                   kTextWidth);
    panel._countdownText = Kit::Text(popup.card, "Countdown", "", Kit::Type::kCaption, kTextWidth);
    panel._closeButton = popup.close;
    // Named apart from the close button of whatever popup lies beneath.
    panel._closeButton->GetNode().SetName("CloseAdButton");
    panel.Connect();
    return panel;
}

SimulatedAdPanel& SimulatedAdPanel::BuildInterstitial(Engine::Node& root) {
    auto& panel = root.Add<SimulatedAdPanel>();
    Kit::Backdrop(panel.GetNode(), "Page", Kit::Palette::kBlue).SetRaycastTarget(true);
    Engine::Node& column = Kit::Stage(panel, Kit::Space::kWide);
    Kit::Text(column, "Title", "Interstitial Ad", Kit::Type::kTitle, 900);
    Engine::Node& picture = Kit::Box(column, "AdPicture", {kShowcaseSize * 1.6f, kShowcaseSize * 1.6f});
    Kit::Showcase(picture, "icons/ad", kShowcaseSize * 1.6f);
    panel._adButton = &Kit::MakeTappable(picture);
    Kit::Paragraph(Kit::Well(column, "Notice", 860, false), "Notice",
                   "Simulated ad: nothing real is shown. The game goes on when you close it.",
                   Kit::Type::Plain(48, Engine::Color::White()), 780);
    panel._countdownText = Kit::Hidden(Kit::Text(column, "Countdown", "", Kit::Type::kCaption, kTextWidth));
    panel._closeButton = Kit::Button(column, "CloseAdButton", "Close", {.hue = Kit::Hue::Red, .size = {420, 156}});
    panel.Connect();
    return panel;
}

}  // namespace Game
