#include "game/shell/store/purchase_sheet_panel.h"

#include <utility>

#include "engine/ui/controls/button.h"

namespace Game {

void PurchaseSheetPanel::Ask(const std::string& itemName, const std::string& price, Answer answer) {
    Reply(false);
    _answer = std::move(answer);
    _itemText->SetText(itemName);
    _priceText->SetText(price);
}

void PurchaseSheetPanel::OnBuy() {
    if (!_answer || Transiting()) return;
    Reply(true);
    // Popped, not only hidden, so that its root lets go of the dimmer too.
    PanelController::Back();
}

void PurchaseSheetPanel::Back() {
    // A panel in its transition cannot be popped: a cancel now would leave the sheet on screen with nothing to answer,
    // its Buy doing nothing. It is ignored, as Buy is then.
    if (Transiting()) return;
    Reply(false);
    PanelController::Back();
}

void PurchaseSheetPanel::Reply(bool buy) {
    // Moved out first: the answer may ask again.
    if (Answer answer = std::exchange(_answer, {})) answer(buy);
}

}  // namespace Game
