// The strip of offers: a pager of bundle cards, each card its own page, and a row of tabs below it.
#include "framework/ui/scroll/horizontal_snap_scroll_view.h"
#include "game/home/shop/shop_item_bundle.h"
#include "game/hud/lose/iap_suggest_view.h"
#include "game/hud/widgets/snap_scroll_offer_iap.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

using Engine::Node;

// Ids in the shop's catalogue.
constexpr int kFailOffer = 19, kHardLevelFailOffer = 20, kKeepUpOffer = 21, kKeepUpSale = 22;
// Sizes the pager's box, and the cards take their width from it, so a change here resizes both.
constexpr Engine::Vec2 kViewport{800, 640};

// Makes one page: the offer's card, with the scroll component put on the card's own node, so no
// wrapper node lies between the pager's content and the card.
Engine::Ref<ShopItemBundle> Page(Node& content, std::string name, int packId, Kit::Art picture) {
    // 40 narrower than the viewport: 800 - 40 = 760.
    ShopItemBundle& card =
        ShopItemBundle::Create(content, std::move(name), packId, 0, {kViewport.x - 40, picture.sprite});
    card.GetNode().Add<SnapScrollOfferIAP>();
    return card;
}

}  // namespace

IAPSuggestView& IAPSuggestView::Build(Node& parent) {
    Node& node = Kit::Column(parent, "IAPSuggestView", {.gap = Kit::Space::kTight});
    Node& viewport = Kit::Box(node, "Offers", kViewport);
    auto& pager = Quendel::HorizontalSnapScrollView::Build(viewport);
    Node& content = pager.Content();
    Node& tabs = Kit::TabRow(node, "Tabs");

    // The references below are filled only after Add returns, so nothing that runs during Add may
    // use them.
    auto& view = node.Add<IAPSuggestView>();
    view._contentScrollView = pager;
    view._offersParent = content;
    view._tabsParent = tabs;
    view._normalFailOffer = Page(content, "FailOffer", kFailOffer, "shop/bundle_weekly");
    view._hardLevelFailOffer = Page(content, "HardLevelFailOffer", kHardLevelFailOffer, "shop/bundle_mega");
    // The sale goes in ahead of the regular keep-up offer, and both show the same picture.
    view._saleKeepUpOffer = Page(content, "SaleKeepUpOffer", kKeepUpSale, "shop/bundle_starter");
    view._normalKeepUpOffer = Page(content, "KeepUpOffer", kKeepUpOffer, "shop/bundle_starter");
    // One dot for each of the four pages above; keep the two counts equal when adding or removing
    // an offer.
    for (int i = 0; i < 4; ++i) {
        Kit::PageDot(tabs, "Tab");
    }
    return view;
}

}  // namespace Game
