#include "game/shell/store/store_page_panel.h"

#include <utility>

#include "engine/ui/controls/button.h"

namespace Game {

void StorePagePanel::Connect() {
    for (size_t i = 0; i < _starButtons.size(); ++i) {
        _starButtons[i]->onClick.Add(this, [this, i] { LightStars(int(i) + 1); });
    }
    _submitButton->onClick.Add(this, &StorePagePanel::OnSubmit);
    _laterButton->onClick.Add(this, &StorePagePanel::Back);
    _okButton->onClick.Add(this, &StorePagePanel::Back);
    // Built in place rather than from a template, the panel wakes before its cross exists.
    btnBack->onClick.Add(this, &StorePagePanel::Back);
}

void StorePagePanel::AskForReview(std::function<void()> closed) {
    Reply();
    _closed = std::move(closed);
    ShowReview(true);
    LightStars(0);
}

void StorePagePanel::ShowStorePage(const std::string& url) {
    Reply();
    ShowReview(false);
    _message->SetText("On a phone, the game's page in the store opens here.");
    _link->SetText(url);
}

void StorePagePanel::ShowReview(bool isReview) {
    _title->SetText(isReview ? "Rate this game" : "Store page");
    if (isReview) _message->SetText("Tap the stars to rate the game.");
    _starRow->SetActive(isReview);
    _link->GetNode().SetActive(!isReview);
    _reviewChoices->SetActive(isReview);
    _okButton->GetNode().SetActive(!isReview);
}

void StorePagePanel::LightStars(int count) {
    _stars = count;
    for (size_t i = 0; i < _litStars.size(); ++i) {
        _litStars[i]->SetActive(int(i) < count);
    }
    _submitButton->SetInteractable(count > 0);
}

void StorePagePanel::OnSubmit() {
    if (_stars == 0) return;
    Back();
}

void StorePagePanel::Back() {
    // A panel in its transition cannot be popped: answering now would leave it on screen with nobody to close it.
    if (Transiting()) return;
    Reply();
    PanelController::Back();
}

void StorePagePanel::Reply() {
    // Moved out first: the answer may ask again.
    if (auto closed = std::exchange(_closed, {})) closed();
}

}  // namespace Game
