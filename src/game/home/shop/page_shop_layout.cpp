// The shop page: a ribbon, then the shelves in a list that scrolls.
#include "game/home/shop/page_shop.h"
#include "game/kit/kit.h"

namespace Game {

PageShop& PageShop::Build(Engine::Node& parent) {
    Engine::Node& node = Kit::Layer(parent, "PageShop");
    auto& page = node.Add<PageShop>();
    page.page = Tab::Shop;
    Engine::Node& main = Kit::Layer(node, "Main");
    page.m_Main = main;

    const auto list = Kit::Fill(Kit::ScrollList(main, "Shelves", {Kit::Space::kPageWidth, 0}, Kit::Space::kWide),
                                {.top = 40, .bottom = 40});
    Kit::Ribbon(list.content, "Title", "Shop", Kit::Hue::Orange, 760);
    page._blocks = ShopBlocks::Build(list.content, 960, true);
    return page;
}

}  // namespace Game
