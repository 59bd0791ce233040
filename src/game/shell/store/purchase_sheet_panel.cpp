#include "game/shell/store/purchase_sheet_panel.h"

#include <utility>

#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"

namespace Game {

namespace {

constexpr float kQuietSeconds = 0.3f;

}  // namespace

void PurchaseSheetPanel::Ask(const std::string& itemName, const std::string& price, Answer answer) {
    Reply(false);
    SetWaiting(false);
    _answer = std::move(answer);
    _itemText->SetText(itemName);
    _priceText->SetText(price);
}

void PurchaseSheetPanel::Wait(const std::string& itemName, const std::string& price) {
    if (_answer) return;
    SetWaiting(true);
    _itemText->SetText(itemName);
    _priceText->SetText(price);
}

void PurchaseSheetPanel::EndWait() {
    if (!_waiting) return;
    // Closed as a popped panel closes, so that its layer holds the input until the sheet has gone.
    _closing.Stop();
    _closing = StartFlow(CloseWhenShown());
}

Engine::Task<> PurchaseSheetPanel::CloseWhenShown() {
    co_await Engine::Until([this] { return !Transiting(); });
    _waiting = false;
    if (Displayed()) PanelController::Back();
}

void PurchaseSheetPanel::SetWaiting(bool waiting) {
    _waiting = waiting;
    _closing.Stop();
    _saying.Stop();
    _waitingText->GetNode().SetActive(false);
    _choices->SetAlpha(waiting ? 0 : 1);
    _choices->SetInteractable(!waiting);
    _closeButton->GetNode().SetActive(!waiting);
    if (waiting) _saying = StartFlow(SayWhenSlow());
}

Engine::Task<> PurchaseSheetPanel::SayWhenSlow() {
    // A store that asks at once shows no flash of it.
    co_await Engine::DelayUnscaled(kQuietSeconds);
    _waitingText->GetNode().SetActive(true);
}

void PurchaseSheetPanel::OnBuy() {
    if (!_answer || Transiting()) return;
    Reply(true);
    // Popped, not only hidden, so that its root lets go of the dimmer too.
    PanelController::Back();
}

void PurchaseSheetPanel::Back() {
    // A panel in its transition cannot be popped: a cancel now would leave the sheet on screen with nothing to answer,
    // its Buy doing nothing. It is ignored, as Buy is then, and so is a way out before the store has asked.
    if (Transiting() || _waiting) return;
    Reply(false);
    PanelController::Back();
}

void PurchaseSheetPanel::Reply(bool buy) {
    // Moved out first: the answer may ask again.
    if (Answer answer = std::exchange(_answer, {})) answer(buy);
}

}  // namespace Game
