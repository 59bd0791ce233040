// The offer popups: the pack's picture over rays, its coins, its other goods in cells, the time left and the price.
#include "engine/core/enum_names.h"
#include "game/home/offers/popup_no_ads_sale_offer.h"
#include "game/home/offers/popup_special_offer.h"
#include "game/home/offers/reward_view_inf.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;
namespace At = Kit::At;

// The size of one reward cell; the rows that hold cells take their height of 200 from it, so both
// change together.
constexpr Engine::Vec2 kCell{180, 200};

// What sets one offer's popup apart from another's. The texts are views, so they must point at
// text that outlives the look, as the literals in LookOf do.
struct OfferLook {
    std::string_view title;
    std::string_view picture;
    Kit::Hue hue;
    // Adds the "SALE" sticker; the red hue of a sale is set separately through hue.
    bool sale;
    // What the pack does that no cell shows: ad removal has none.
    std::string_view pitch = {};
};

constexpr std::string_view kNoAdsPitch = "No more ads between levels";

// The two sale steps of an offer share one look, so moving from SALE_1 to SALE_2 changes nothing
// here.
OfferLook LookOf(IDs::Offer offer) {
    switch (offer) {
        case IDs::Offer::OFFER_BEGINNER: return {"Starter Pack", "shop/bundle_starter", Kit::Hue::Purple, false};
        case IDs::Offer::OFFER_BEGINNER_SALE_1:
        case IDs::Offer::OFFER_BEGINNER_SALE_2: return {"Starter Sale", "shop/bundle_starter", Kit::Hue::Red, true};
        case IDs::Offer::OFFER_NO_ADS: return {"No Ads", "shop/bundle_no_ads", Kit::Hue::Blue, false, kNoAdsPitch};
        case IDs::Offer::OFFER_ADS_SALE_1:
        case IDs::Offer::OFFER_ADS_SALE_2:
            return {"No Ads Sale", "shop/bundle_no_ads", Kit::Hue::Red, true, kNoAdsPitch};
        // An offer without a case of its own still gets a complete popup, with the general title
        // and picture and no pitch.
        default: return {"Special Offer", "shop/bundle_mega", Kit::Hue::Orange, false};
    }
}

// The coins of the pack: a coin and the amount.
Engine::Label& CoinAmount(Node& parent) {
    Node& coins = Kit::Row(parent, "Coins", {.gap = Kit::Space::kTight});
    Kit::Icon(coins, "Coin", "icons/coin", 110);
    // The text starts empty; the label is returned so that the popup can keep it and have the
    // amount written later.
    return Kit::Text(coins, "Amount", "", Kit::Type::kAmount, 520);
}

// The picture, with a sticker on a sale.
void Showcase(Node& card, const OfferLook& look) {
    Node& top = Kit::Box(card, "Showcase", {760, 340});
    Kit::Pin(Kit::Showcase(top, std::string(look.picture), 300), At::kCenter, {0, 10});
    if (look.sale) {
        Node& sticker = Kit::Pin(Kit::Icon(top, "Sale", "ui/sale_sticker", 190), At::kTopRight, {-70, -70}).GetNode();
        // The caption is added as a child of the sticker, so it takes on the same tilt.
        sticker.SetLocalAngle(-12);
        Kit::Text(sticker, "Caption", "SALE",
                  Kit::Type::Outlined(46, Engine::Color::White(), Kit::ShadeOf(Kit::Hue::Red)), 150);
    }
}

// The picture and the coins of the pack under it.
Engine::Label& Headline(Node& card, const OfferLook& look) {
    Showcase(card, look);
    return CoinAmount(card);
}

RewardViewInf& FirstCell(Node& row) {
    // The cell starts hidden, so the row shows no blank plate before there is a reward to put in
    // it.
    return Kit::Hidden(RewardViewInf::Create(row));
}

Engine::Label& Timer(Node& card) {
    const auto tag = Kit::CountdownTag(card, "Timer", 280);
    return tag.label;
}

// A green button that reads the price.
template <class T = PerfectButton>
Kit::ButtonParts<T> BuyButton(Node& actions) {
    // The caption stays empty until the price is known. T is the button's class: the special
    // offers use the default, and the no-ads sale asks for its own.
    return Kit::Button<T>(actions, "BuyButton", "", {.size = {560, 156}});
}

}  // namespace

RewardViewInf& RewardViewInf::Create(Node& parent, std::string name) {
    // One prefab serves all cells: the static is set up on the first call, and each call then
    // makes an instance under the given parent.
    static const Engine::Prefab cell("RewardViewInf", [](Node& root) {
        auto& view = root.Add<RewardViewInf>();
        root.SetSizeDelta(kCell);

        // Each look has its own plate, so that the amount stays inside the cell.
        Node& plain = Kit::Layer(root, "Reward");
        view.m_reward = plain;
        const auto parts = Kit::MakeRewardCell(Kit::Pin(Kit::Box(plain, "Cell"), At::kCenter), {.size = kCell});
        view.m_imgReward = parts.icon;
        view.m_txtReward = parts.amount;

        // The timed look lies in a second layer of the same cell and starts hidden, so a new cell
        // shows the plain look. The view keeps both layers, so one can be switched for the other.
        Node& timed = Kit::Hidden(Kit::Layer(root, "RewardInf"));
        view.m_rewardInf = timed;
        Kit::Fill(Kit::Plate(timed, "Plate", "ui/cell", kCell));
        // The icon sits 24 above the centre to leave room for the time tag at the bottom edge; it
        // has no picture yet, and the view keeps it to be given one.
        view.m_imgRewardInf = Kit::Pin(Kit::Icon(timed, "Icon", {}, 120), At::kCenter, {0, 24});
        Kit::Pin(Kit::Icon(timed, "Clock", "icons/clock", 56), At::kTopRight, {-30, -30});
        const auto tag = Kit::Pin(Kit::Tag(timed, "Time", "", 150), At::kBottom, {0, 34});
        view.m_txtRewardInf = tag.label;
    });
    Node& node = cell.Instantiate(&parent);
    // The name goes on the instance, not on the prefab that all cells share.
    node.SetName(std::move(name));
    return *node.Get<RewardViewInf>();
}

// Adds the parts that both kinds of popup in Variant have: the timer, the first row of rewards and
// the buy button. Variant calls it after the headline or showcase, so these parts follow the
// picture on the card.
void PopupSpecialOffer::BuildContents(Node& card, Node& actions) {
    m_txtDuration = Timer(card);
    // The row is given the height of a cell outright, as its one cell is still hidden at this
    // point.
    m_rewardViewInfs.push_back(FirstCell(Kit::Row(card, "Rewards", {.size = {0, kCell.y}})));
    const auto buy = BuyButton(actions);
    m_btnBuy = buy.button;
    m_txtPrice = buy.label;
}

Engine::Prefab PopupSpecialOffer::Variant(IDs::Offer offer) {
    // The key carries the offer's name, so each offer gets a prefab of its own, and a later call
    // for the same offer finds the one already registered.
    const std::string key = "PopupSpecialOffer_" + Engine::EnumName(offer);
    if (const Engine::Prefab known = Engine::Prefab::Find(key)) return known;
    // The offer is captured by value, so the builder still has it if it runs after this call has
    // returned.
    return Engine::Prefab::Register(key, [offer](Node& root) {
        const OfferLook look = LookOf(offer);
        // The starter pack and its two sales use PopupStarterPackOffer with a second row of
        // rewards; the other offers make do with one row.
        const bool starter = offer == IDs::Offer::OFFER_BEGINNER || offer == IDs::Offer::OFFER_BEGINNER_SALE_1 ||
                             offer == IDs::Offer::OFFER_BEGINNER_SALE_2;
        if (!starter) {
            auto& panel = root.Add<PopupSpecialOffer>(offer);
            const auto popup = Kit::Popup(panel, {.title = look.title, .hue = look.hue});
            panel.m_txtCoinValue = Headline(popup.card, look);
            // The no-ads looks have a pitch; the general look has none, and the check spares its
            // card an empty paragraph.
            if (!look.pitch.empty()) Kit::Paragraph(popup.card, "Pitch", look.pitch, Kit::Type::kBody, 700);
            panel.BuildContents(popup.card, popup.actions);
            return;
        }
        auto& panel = root.Add<PopupStarterPackOffer>(offer);
        const auto popup = Kit::Popup(panel, {.title = look.title, .hue = look.hue});
        // This is Showcase and not Headline, because Headline would put the coins right under the
        // picture, while here they belong to the bottom line.
        Showcase(popup.card, look);
        panel.BuildContents(popup.card, popup.actions);
        // The coins open the second row, so that what the first row leaves over never stands alone on it.
        Node& line = Kit::Row(popup.card, "Bottom", {.gap = Kit::Space::kWide});
        panel.m_txtCoinValue = CoinAmount(line);
        // The cells get a row of their own inside the line, so the spacing between them is
        // separate from the wide gap after the coins.
        Node& bottom = Kit::Row(line, "BottomRewards", {.size = {0, kCell.y}});
        // This list is apart from m_rewardViewInfs, which BuildContents has already given the
        // first cell of the upper row.
        panel._bottomRewardViews.push_back(FirstCell(bottom));
    });
}

// Builds the popup for the one offer kOffer directly on the given root, without the lookup by key
// that Variant does. It shares the headline, cell and button helpers, but fills fields of its own.
PopupNoAdsSaleOffer& PopupNoAdsSaleOffer::Build(Node& root) {
    auto& panel = root.Add<PopupNoAdsSaleOffer>();
    const OfferLook look = LookOf(kOffer);
    const auto popup = Kit::Popup(panel, {.title = look.title, .hue = look.hue});
    panel.m_txtCoin = Headline(popup.card, look);
    Kit::Paragraph(popup.card, "Pitch", look.pitch, Kit::Type::kBody, 700);
    const auto tag = Kit::CountdownTag(popup.card, "Timer", 280);
    panel.m_txtTime = tag.label;
    panel.m_rewardViewInfs.push_back(FirstCell(Kit::Row(popup.card, "Rewards", {.size = {0, kCell.y}})));
    const auto buy = BuyButton<Quendel::SimpleRichTextButton>(popup.actions);
    panel.m_btnBuy = buy.button;
    // The panel keeps no price label itself, so the button is handed the label made with it,
    // through which the price can be written.
    buy.button.label = buy.label;
    return panel;
}

}  // namespace Game
