// The sheet: the shop's picture, the item and its price, a line that nothing is charged, and buy or cancel.
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_element.h"
#include "game/kit/kit.h"
#include "game/shell/overlay_order.h"
#include "game/shell/store/purchase_sheet_panel.h"
#include "game/shell/store/purchase_sheet_root.h"
#include "game/shell/store/store_page_panel.h"

namespace Game {

PurchaseSheetPanel& PurchaseSheetPanel::Build(Engine::Node& root) {
    auto& panel = root.Add<PurchaseSheetPanel>();
    const auto popup = Kit::Popup(panel, {.title = "Confirm Purchase", .hue = Kit::Hue::Green});
    Kit::Showcase(popup.card, "icons/shop", 260);
    panel._itemText = Kit::Text(popup.card, "ItemName", "", Kit::Type::kCaption, 660);
    panel._priceText = Kit::Text(popup.card, "Price", "", Kit::Type::kAmount, 660);
    Kit::Paragraph(Kit::Well(popup.card, "Notice"), "Notice", "Simulated store: no money is taken.", Kit::Type::kBody,
                   620);
    Engine::Node& choices = Kit::Row(popup.actions, "Choices");
    panel._choices = choices.Add<Engine::CanvasGroup>();
    // Over the choices, which keep their room, so that the sheet keeps its size when the store asks.
    panel._waitingText = Kit::Paragraph(popup.actions, "Waiting", "Reaching the store...", Kit::Type::kBody, 620);
    panel._waitingText->GetNode().GetOrAdd<Engine::LayoutElement>().ignoreLayout = true;
    panel._waitingText->GetNode().Stretch();
    panel._waitingText->GetNode().SetActive(false);
    panel._closeButton = popup.close;
    panel._cancelButton = Kit::Button(choices, "CancelButton", "Cancel", {.hue = Kit::Hue::Red});
    panel._buyButton = Kit::Button(choices, "BuyButton", "Buy");
    panel._buyButton->onClick.Add(&panel, &PurchaseSheetPanel::OnBuy);
    panel._cancelButton->onClick.Add(&panel, &PurchaseSheetPanel::Back);
    // Built in place rather than from a template, the panel wakes before its cross exists.
    popup.close->onClick.Add(&panel, &PurchaseSheetPanel::Back);
    return panel;
}

PurchaseSheetRoot& PurchaseSheetRoot::Build(Engine::Node& root) {
    Kit::MakeScreenCanvas(root, OverlayOrder::kPurchaseSheet);
    auto& sheetRoot = root.Add<PurchaseSheetRoot>();
    Kit::Dimmer(sheetRoot);
    sheetRoot._sheet = Kit::Hidden(PurchaseSheetPanel::Build(Kit::Layer(root, "PurchaseSheet")));
    sheetRoot._storePage = Kit::Hidden(StorePagePanel::Build(Kit::Layer(root, "StorePage")));
    return sheetRoot;
}

Engine::Ref<PurchaseSheetRoot>& PurchaseSheetRoot::TheInstance() {
    static Engine::Ref<PurchaseSheetRoot> instance;
    return instance;
}

bool PurchaseSheetRoot::Exists() {
    return bool(TheInstance());
}

PurchaseSheetRoot& PurchaseSheetRoot::Instance() {
    Engine::Ref<PurchaseSheetRoot>& instance = TheInstance();
    if (!instance) {
        Engine::Node& node = Engine::Node::Create("PurchaseSheetRoot");
        node.MakePersistent();
        instance = Build(node);
    }
    return *instance;
}

void PurchaseSheetRoot::Open() {
    // Asked while it waits for the store, it is on screen already.
    if (Contains(_sheet)) return;
    OpenModal(_sheet);
}

void PurchaseSheetRoot::OpenStorePage() {
    OpenModal(_storePage);
}

}  // namespace Game
