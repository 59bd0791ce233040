// A piggy that fills with colour from the bottom as coins go in, a bar with the marks at 1000 and 1500, and either
// the purchase, under its former price, or Continue.
#include "game/home/piggy/popup_piggy_bank.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

constexpr Engine::Vec2 kBar{700, 64};

PopupPiggyBank::Coin Mark(Node& bar, std::string name, float share) {
    Node& mark = Kit::Pin(Kit::Box(bar, std::move(name), {120, 120}), {share, 0.5f});
    Node& effect = Kit::Hidden(Kit::Fill(Kit::Box(mark, "Effect")));
    // Gold, so that a lit mark stands out on the cream card.
    Kit::Pin(Kit::Rays(effect, 240, Kit::Palette::kGold), At::kCenter);
    Kit::Pin(Kit::Icon(effect, "Glow", "fx/glow", 200), At::kCenter).SetColor(Kit::Palette::kGold);
    Kit::Pin(Kit::Icon(mark, "Coin", "icons/coin", 96), At::kCenter);
    Engine::Label& value = Kit::Pin(Kit::Text(mark, "Value", "", Kit::Type::kSmall, 160), At::kBottom, {0, -26});
    return {effect, value};
}

}  // namespace

PopupPiggyBank& PopupPiggyBank::Build(Node& root) {
    auto& panel = root.Add<PopupPiggyBank>();
    const auto popup = Kit::Popup(panel, {.title = "Piggy Bank", .hue = Kit::Hue::Purple});

    // The amount stands under the piggy's feet.
    Node& piggy = Kit::Box(popup.card, "Piggy", {440, 430});
    Kit::Pin(Kit::Rays(piggy, 440), At::kCenter, {0, 35});
    Engine::Image& shadow = Kit::Pin(Kit::Icon(piggy, "Empty", "icons/piggy_bank", 340), At::kCenter, {0, 45});
    // Solid, so that the rays do not show through the empty part.
    shadow.SetColor(Engine::Color(0.76f, 0.72f, 0.84f, 1));
    Engine::Image& fill = Kit::Pin(Kit::Icon(piggy, "Filled", "icons/piggy_bank", 340), At::kCenter, {0, 45});
    fill.SetFill(Engine::FillMethod::Vertical, Engine::FillOrigin::Bottom);
    panel._piggyFill = fill;
    Node& amount = Kit::Pin(Kit::Row(piggy, "Amount", {.gap = 8}), At::kBottom, {0, 36});
    Kit::Icon(amount, "Coin", "icons/coin", 80);
    panel.m_txtValue = Kit::Text(amount, "Value", "", Kit::Type::kHeading, 300);

    Node& track = Kit::Box(popup.card, "Track", {kBar.x + 80, 170});
    Node& bar = Kit::Pin(Kit::Box(track, "BarSlot", kBar), At::kTop, {0, -40});
    panel.m_progressBar =
        Kit::Fill(Kit::ProgressBar(bar, "Bar", {.hue = Kit::Hue::Yellow, .size = kBar, .valueLabel = false}));
    panel.m_coin1 = Mark(bar, "Mark1000", float(kFirstMark) / kFull);
    panel.m_coin2 = Mark(bar, "Mark1500", 1);

    Kit::Paragraph(popup.card, "Hint", "Win levels to fill it up. Break it open from 1000 coins!", Kit::Type::kNote,
                   700);

    Node& buy = Kit::Box(popup.actions, "Buy", {560, 210});
    panel._purchaseGroup = buy;
    const auto purchase = Kit::Pin(Kit::Button(buy, "PurchaseButton", "", {.size = {560, 156}}), At::kBottom, {0, 78});
    panel.m_btnPurchase = purchase.button;
    panel.m_txtPrice = purchase.label;
    Node& former = Kit::Pin(Kit::Box(purchase.node, "Former", {220, 56}), At::kTop, {0, 20});
    panel.m_txtOriginalPrice =
        Kit::Pin(Kit::Text(former, "OriginalPrice", "", Kit::Type::Outlined(40), 220), At::kCenter);
    Kit::Pin(Kit::Plate(former, "Strike", "ui/white_square", {180, 8}), At::kCenter).SetColor(Kit::Palette::kRed);
    panel.m_btnContinue = Kit::Button(popup.actions, "ContinueButton", "Continue", {.hue = Kit::Hue::Blue});
    return panel;
}

}  // namespace Game
