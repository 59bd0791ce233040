// The lives popups: a heart with the lives left, the wait for the next one, and the two ways to refill.
#include "game/hud/lives/buy_live_panel.h"
#include "game/hud/lives/out_of_live_panel.h"
#include "game/hud/widgets/time_remain_element.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

}  // namespace

void BuyLivePanel::Lay(BuyLivePanel& panel) {
    // Lay runs after Add has built the whole object, so the cast sees the derived type and the
    // title follows it.
    const bool inLevel = dynamic_cast<OutOfLivePanel*>(&panel) != nullptr;
    const auto popup = Kit::Popup(panel, {.title = inLevel ? "Out of Lives!" : "Lives", .hue = Kit::Hue::Red});

    const auto heart = Kit::Showcase(popup.card, "icons/life", 300);
    // Left empty here: SyncLiveAmount writes the number before the panel is shown.
    panel._liveAmountText =
        Kit::Pin(Kit::Text(heart.icon.GetNode(), "Lives", "", Kit::Type::Outlined(110), 180), At::kCenter, {0, 4});
    Node& wait = Kit::Row(popup.card, "NextLife", {.gap = Kit::Space::kGap});
    panel._timeCaption = Kit::Text(wait, "Caption", "Next life in", Kit::Type::kBody, 380);
    panel._timeCaption->SetColor(Kit::Palette::kInk);
    const auto countdown = Kit::CountdownTag(wait, "Countdown", 220);
    // The label is shared with the countdown element below, which is why SyncLiveAmount disposes
    // of that element before it writes FULL here.
    panel._timeText = countdown.label;
    panel._timeRemainElement =
        countdown.node.Add<TimeRemainElement>(countdown.label, TimeRemainLook{.changeColorOnTimeAlmostRunOut = false});

    Kit::Paragraph(popup.card, "Description", "Refill your lives and keep playing!", Kit::Type::kBody);
    panel.BuildPurchaseButtons(popup.actions);
}

BuyLivePanel& BuyLivePanel::Build(Node& root) {
    auto& panel = root.Add<BuyLivePanel>();
    Lay(panel);
    return panel;
}

// Hides the Build inherited from BuyLivePanel, so the class named in the call decides which form
// is made.
OutOfLivePanel& OutOfLivePanel::Build(Node& root) {
    auto& panel = root.Add<OutOfLivePanel>();
    Lay(panel);
    return panel;
}

}  // namespace Game
