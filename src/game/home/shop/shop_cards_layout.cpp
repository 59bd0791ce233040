// The shop's cards: a bundle is a wide card with its contents in a grid, a pack of coins and the free gift are cells.
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "game/config/assets_collection.h"
#include "game/home/shop/shop_item_ad_bonus.h"
#include "game/home/shop/shop_item_bundle.h"
#include "game/home/shop/shop_item_currency.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;

// Five of these cells take 680 across, before the gaps between them.
constexpr Engine::Vec2 kContentCell{136, 150};
constexpr int kContentColumns = 5;
// Must match the cell size that ShopBlocks gives its coin pack grid, as the coin packs and the
// free gift share that grid.
constexpr Engine::Vec2 kPackSize{300, 420};
constexpr Engine::Vec2 kPackButton{250, 120};

// An icon over its amount, in the bundle's grid; hidden until the bundle holds it.
Engine::Label& ContentCell(Node& grid, std::string name, Kit::Art icon) {
    // The cards show and hide a cell through its label's parent, so the label has to stay a direct
    // child of this column.
    Node& cell = Kit::Column(grid, std::move(name), {.gap = 0});
    Kit::Icon(cell, "Icon", icon, 96);
    return Kit::Text(cell, "Amount", "", Kit::Type::kCaption, kContentCell.x);
}

}  // namespace

// Lays out what both kinds of bundle share and creates the card component as Card, with its pack
// ids. The contents grid is handed back through `grid`, so that a caller can append cells of its
// own. Name, amounts and price stay empty here; the card fills them in when it starts.
template <class Card>
Card& ShopItemBundle::Lay(Node& parent, std::string name, int packId, int abTestPackId, const Look& look, Node*& grid) {
    Node& node = Kit::Card(parent, std::move(name), look.width);
    auto& card = node.Add<Card>(packId, abTestPackId);

    Node& header = Kit::Row(node, "Header", {.gap = Kit::Space::kGap});
    if (look.picture) Kit::Icon(header, "Picture", look.picture, 190);
    Node& titles = Kit::Column(header, "Titles", {.gap = Kit::Space::kTight});
    // The titles get what the picture leaves: a card 960 wide has room for 630 with a picture and
    // 850 without. The coin value gives up another 100 to the coin beside it.
    const float room = look.width - (look.picture ? 330 : 110);
    card.m_txtName = Kit::Text(titles, "Name", "", Kit::Type::kLead, room);
    Node& coins = Kit::Row(titles, "Coins", {.gap = Kit::Space::kTight});
    Kit::Icon(coins, "Coin", "icons/coin", 80);
    card.m_txtCoinValue = Kit::Text(coins, "Value", "", Kit::Type::Outlined(72, Kit::Palette::kGold), room - 100);

    grid = &Kit::Grid(node, "Contents", kContentColumns, kContentCell, Kit::Space::kTight);
    // Every booster type gets a cell, whether this bundle holds it or not. The card later matches
    // rewards to cells by type, so a new enum value needs no change here.
    for (const IDs::Booster type : Engine::EnumValues<IDs::Booster>()) {
        card.m_txtBoosterAmount.push_back(
            {type, ContentCell(*grid, "Booster", AssetsCollection::Instance().GetBoosterIcon(type))});
    }
    Engine::Label& hours = ContentCell(*grid, "InfiniteLives", "icons/life_infinite");
    card.m_infiniteLiveTimeText = hours;
    // The group is the whole cell, icon included, so hiding it leaves no icon without a text.
    card.m_infiniteTimeGroup = hours.GetNode().Parent();

    // The button stops growing at 520: a card of 960 would allow 840 and gets 520, while one of
    // 600 gets 480.
    const auto buy = Kit::Button(node, "BuyButton", "", {.size = {std::min(look.width - 120, 520.0f), 140}});
    card.m_btnBuy = buy;
    card.m_txtPrice = buy.label;
    return card;
}

ShopItemBundle& ShopItemBundle::Create(Node& parent, std::string name, int packId, int abTestPackId, const Look& look) {
    Node* grid = nullptr;
    return Lay<ShopItemBundle>(parent, std::move(name), packId, abTestPackId, look, grid);
}

ShopItemBundleExtended& ShopItemBundleExtended::Create(Node& parent, std::string name, int packId, int abTestPackId,
                                                       const Look& look) {
    // Lay sets this pointer before it returns, so it can be dereferenced in the loop below.
    Node* grid = nullptr;
    auto& card = Lay<ShopItemBundleExtended>(parent, std::move(name), packId, abTestPackId, look, grid);
    // Power-up cells are appended after the boosters and the unlimited lives, and so come last in
    // the grid.
    for (const IDs::PowerUp type : Engine::EnumValues<IDs::PowerUp>()) {
        card.m_txtPowerUpAmount.push_back(
            {type, ContentCell(*grid, "PowerUp", AssetsCollection::Instance().GetPowerUpIcon(type))});
    }
    return card;
}

// Value and price are created blank, since only the pack id is known here. No variant id is
// passed, unlike for the bundles.
ShopItemCurrency& ShopItemCurrency::Create(Node& parent, std::string name, int packId, Engine::Sprite picture) {
    Node& node = Kit::MakeColumn(Kit::Plate(parent, std::move(name), "ui/cell", kPackSize).GetNode(),
                                 {.gap = Kit::Space::kTight, .padding = {.top = 20, .bottom = 24}});
    auto& card = node.Add<ShopItemCurrency>(packId);
    Kit::Icon(node, "Picture", picture, 180);
    card.m_txtCoinValue = Kit::Text(node, "Value", "", Kit::Type::Outlined(60, Kit::Palette::kGold), kPackSize.x - 30);
    const auto buy = Kit::Button(node, "BuyButton", "", {.size = kPackButton});
    card.m_btnBuy = buy;
    card.m_txtPrice = buy.label;
    return card;
}

// The card takes no pack id, because it sells nothing from the catalogue; its texts are therefore
// fixed here.
ShopItemAdBonus& ShopItemAdBonus::Create(Node& parent, std::string name) {
    Node& node = Kit::MakeColumn(Kit::Plate(parent, std::move(name), "ui/cell_gold", kPackSize).GetNode(),
                                 {.gap = Kit::Space::kTight, .padding = {.top = 20, .bottom = 24}});
    auto& card = node.Add<ShopItemAdBonus>();
    Kit::Icon(node, "Picture", "icons/gift", 180);
    Kit::Text(node, "Caption", "Free Gift", Kit::Type::Outlined(52), kPackSize.x - 30);
    card.m_btnSelect = Kit::AdButton(node, "AdButton", "Free", kPackButton);
    return card;
}

}  // namespace Game
