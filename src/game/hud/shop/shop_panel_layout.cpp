// The level's shop: the balance, then the shelves of the shop in a list that scrolls.
#include "game/hud/shop/shop_panel.h"
#include "game/kit/kit.h"

namespace Game {
namespace {

constexpr float kShelfWidth = 740;
constexpr float kListHeight = 1120;

}  // namespace

ShopPanel& ShopPanel::Build(Engine::Node& root) {
    auto& panel = root.Add<ShopPanel>();
    const auto popup = Kit::Popup(panel, {.title = "Shop", .hue = Kit::Hue::Purple, .cream = false});
    const auto balance = Kit::CounterPill(popup.card, "Balance", "icons/coin", 320);
    panel._coinAmountText = balance.label;
    const auto list = Kit::ScrollList(popup.card, "Shelves", {0, kListHeight}, Kit::Space::kGap);
    panel._blocks = ShopBlocks::Build(list.content, kShelfWidth, false);
    return panel;
}

}  // namespace Game
