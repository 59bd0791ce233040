// Three cards under one title: each with its medal, its coins and boosters, what is left of it this week, and a price.
#include "game/home/offers/popup_weekly_sale.h"
#include "game/home/offers/special_offer_button.h"
#include "game/home/offers/weekly_pack_view.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

constexpr Engine::Vec2 kCard{300, 760};
// The widest an offer button's tag may grow.
constexpr float kTagWidth = 130;

// Builds one card and stores its labels, booster image and buy button in the WeeklyPackView, whose
// Init later receives the pack. The texts start out empty except for the sale sticker, whose
// caption is given here.
WeeklyPackView& Card(Node& row, std::string name, Kit::Art medal, std::string_view saleOff, Kit::Hue hue) {
    Node& node = Kit::Plate(row, std::move(name), "ui/card", kCard).GetNode();
    // Added before the contents are built, since each part is stored in a field of this view as
    // soon as it exists.
    auto& card = node.Add<WeeklyPackView>();
    Node& column = Kit::Fill(Kit::Column(node, "Column", {.gap = 10, .padding = {.top = 30, .bottom = 24}}));
    Kit::Icon(column, "Medal", medal, 130);
    card.m_txtName = Kit::Text(column, "Name", "", Kit::Type::Plain(40), 270);

    Node& coins = Kit::Row(column, "Coins", {.gap = 6});
    Kit::Icon(coins, "Coin", "icons/coin", 64);
    card.m_txtCoin = Kit::Text(coins, "Amount", "", Kit::Type::Outlined(56, Kit::Palette::kGold), 190);

    Node& boosters = Kit::Row(column, "Boosters", {.gap = 4, .size = {0, 70}});
    // Copied for each booster of the pack.
    static const Engine::Prefab icon("Booster", [](Node& root) {
        root.SetSizeDelta({64, 64});
        root.Add<Engine::Image>().SetPreserveAspect(true);
    });
    // Kept as the first entry of the list and hidden, so that an unfilled card shows no blank
    // booster.
    card.m_imgBoosters.push_back(Kit::Hidden(icon.Instantiate(&boosters)).Get<Engine::Image>());
    card.m_txtBoosterValue = Kit::Text(column, "BoosterValue", "", Kit::Type::kSmall, 260);

    card.m_txtLimit = Kit::Text(column, "Limit", "", Kit::Type::Plain(32, Kit::Palette::kFadedInk), 270);
    card.m_txtTime = Kit::CountdownTag(column, "Timer", 250).label;

    const auto buy =
        Kit::Button<Quendel::SimpleRichTextButton>(column, "BuyButton", "", {.hue = hue, .size = {260, 120}});
    card.m_btnBuy = buy.button;
    // Tied to the button as well, so that code holding only the button can reach its text.
    buy.button.label = buy.label;

    // Pinned to the card's own node and not to its column, so the sticker can sit at the corner
    // without pushing the column's contents down.
    Node& sticker = Kit::Pin(Kit::Icon(node, "SaleOff", "ui/sale_sticker", 120), At::kTopRight, {-16, -22}).GetNode();
    sticker.SetLocalAngle(12);
    // A child of the sticker, so the caption tilts with it.
    card.m_txtSaleOff = Kit::Text(sticker, "Caption", saleOff,
                                  Kit::Type::Outlined(32, Engine::Color::White(), Kit::ShadeOf(Kit::Hue::Red)), 100);
    return card;
}

}  // namespace

PopupWeeklySale& PopupWeeklySale::Build(Node& root) {
    auto& panel = root.Add<PopupWeeklySale>();
    const auto popup =
        Kit::Popup(panel, {.title = "Weekly Sale", .hue = Kit::Hue::Orange, .width = 1040, .cream = false});
    Kit::Paragraph(popup.card, "Pitch", "Fresh deals every weekend", Kit::Type::kCaption, 860);
    // Room for the stickers that stand over the cards' corners.
    Kit::Spacer(popup.card, 16);
    // Three cards of 300 and two gaps of 16 take 932, which fits the popup's width of 1040. A
    // wider card or a fourth one needs this sum done again.
    Node& row = Kit::Row(popup.card, "Packs", {.gap = 16});
    // The percentages are fixed texts and are not worked out from the packs' prices, so a change
    // of price in the config does not alter them.
    panel.m_weeklyBronzePackView = Card(row, "Bronze", "icons/medal_bronze", "-30%", Kit::Hue::Green);
    panel.m_weeklySilverPackView = Card(row, "Silver", "icons/medal_silver", "-40%", Kit::Hue::Blue);
    panel.m_weeklyGoldPackView = Card(row, "Gold", "icons/medal_gold", "-50%", Kit::Hue::Purple);
    return panel;
}

// The name serves twice, as the end of the node's name and as the text of the name tag, so
// changing the caption also renames the node.
SpecialOfferButton& SpecialOfferButton::Create(Node& parent, IDs::Offer offer, std::string popup, std::string_view name,
                                               std::string_view picture) {
    const auto face = Kit::PictureButton(parent, "OfferButton_" + std::string(name), "ui/feature_disc", {150, 150});
    auto& button = face.node.Add<SpecialOfferButton>(offer, std::move(popup));
    button.m_btnOpen = face.button;
    Kit::Icon(face.face.GetNode(), "Picture", std::string(picture), 120);
    // Kept narrower than a button and its gap, so that the tags of the row never run into each other.
    const auto time = Kit::Pin(Kit::Tag(face.node, "Time", "", kTagWidth, kTagWidth), At::kBottom, {0, -18});
    button.m_txtTime = time.label;
    // Pinned to the same spot as the time tag. SpecialOfferButton::CountDown shows the time tag
    // while time is left and the name tag otherwise, so the two take turns there.
    const auto label = Kit::Pin(Kit::Tag(face.node, "Name", name, kTagWidth, kTagWidth), At::kBottom, {0, -18});
    button.m_txtName = label.label;
    return button;
}

}  // namespace Game
