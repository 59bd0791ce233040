// The lost level's offer: a picture of what the revive will do, the ways to pay for it, and the strip of offers.
#include "game/hud/lose/continue_panel.h"
#include "game/hud/lose/iap_suggest_view.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// Shared by the coin, ad and free buttons, so they keep one width whichever group is shown.
constexpr float kButtonWidth = 620;

struct Variant {
    ContinueType type;
    const char* picture;
    const char* amount;
    const char* text;
};

// One row for each kind of revive. BeforeShowing turns on the group whose type matches the lost
// level's, so a type without a row here would show neither picture nor text. ClearTrays adds no
// box, so its amount is empty.
constexpr Variant kVariants[] = {
    {ContinueType::AddBoxAndClear3, "icons/parcel", "+1", "Add a box, clear 3 items and keep playing"},
    {ContinueType::AddBox, "icons/parcel", "+1", "Add a box and keep playing"},
    {ContinueType::ClearTrays, "icons/cart", "", "Clear the trays and keep playing"},
    {ContinueType::AddBoxAndClearTrays, "icons/parcel", "+1", "Add a box, clear the trays and keep playing"},
};

}  // namespace

ContinuePanel& ContinuePanel::Build(Node& root) {
    auto& panel = root.Add<ContinuePanel>();
    const auto popup = Kit::Popup(panel, {.title = "Out of space!"});

    for (const Variant& variant : kVariants) {
        Node& group = Kit::Column(popup.card, "Content", {.gap = Kit::Space::kTight});
        const auto showcase = Kit::Showcase(group, variant.picture, 190);
        Kit::Pin(Kit::Text(showcase.node, "Amount", variant.amount, Kit::Type::kAmount, 220), At::kCenter, {120, -70});
        Kit::Paragraph(group, "Description", variant.text, Kit::Type::kBody, 700);
        // Stored with its type, since the groups all carry the same node name and cannot be told
        // apart by it.
        panel._contentGroup.push_back({variant.type, group});
    }

    // Both payment groups are built, and BeforeShowing turns on just one: the free one for a first
    // revive when the config allows it, otherwise this one.
    Node& buy = Kit::Column(popup.actions, "BuyGroup", {.gap = Kit::Space::kTight});
    panel._buyGroup = buy;
    const auto coinButton = Kit::PriceButton(buy, "CoinButton", "Play on", {.size = {kButtonWidth, 132}});
    panel._buyWithCoinButton = coinButton;
    panel._priceText = coinButton.price;
    panel._watchAdsButton = Kit::AdButton(buy, "AdButton", "Free", {kButtonWidth, 120});

    Node& free = Kit::Column(popup.actions, "FreeGroup");
    panel._freeGroup = free;
    panel._freeButton = Kit::Button(free, "ContinueButton", "Play on for free", {.size = {kButtonWidth, 132}});

    // Sits outside both groups, so switching between them leaves the offers alone.
    panel._iAPSuggestView = IAPSuggestView::Build(popup.actions);
    return panel;
}

}  // namespace Game
