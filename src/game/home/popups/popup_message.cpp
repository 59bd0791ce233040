/*
 * Runs a message box that is reused from one message to the next. InitMessage stores the message
 * and sets up the buttons, a press records the choice and closes the box, and AfterHiding runs the
 * matching callback. Each showing therefore needs its own InitMessage, as the message is dropped
 * once the box has hidden.
 */
#include "game/home/popups/popup_message.h"

#include <algorithm>

#include "engine/ui/label.h"

namespace Game {

void PopupMessage::InitMessage(Message pMessage) {
    m_message = std::move(pMessage);
    _hasMessage = true;
    if (!m_message.title.empty()) m_txtTitle->SetText(m_message.title);
    if (!m_message.content.empty()) m_txtContent->SetText(m_message.content);
    m_txtContent->SetAlign(m_message.contentAlignment);
    const auto bind = [this](Quendel::SimpleRichTextButton* button, bool shown, void (PopupMessage::*handler)(),
                             const std::string& text, std::string_view fallback) {
        if (button == nullptr) return;
        // The box is reused, so the handler of the message before must go first, or one press
        // would call it twice.
        button->onClick.RemoveAll(this);
        button->GetNode().SetActive(shown);
        button->onClick.Add(this, handler);
        if (Engine::Label* label = button->Label()) label->SetText(text.empty() ? std::string(fallback) : text);
    };
    bind(m_btnYes.Get(), bool(m_message.yesAction), &PopupMessage::OnBtnYes_Pressed, m_message.yesText, "Yes");
    bind(m_btnNo.Get(), bool(m_message.noAction), &PopupMessage::OnBtnNo_Pressed, m_message.noText, "No");
    if (m_message.popupSize != Engine::Vec2(0, 0)) {
        // Raised side by side to the minimum: (800, 300) becomes (800, 400).
        m_message.popupSize = glm::max(m_message.popupSize, m_minSize);
        m_mainRect->SetSizeDelta(m_message.popupSize);
    }
    if (btnBack) btnBack->GetNode().SetActive(m_message.canIgnore);
    Lock(m_message.lockTillAction);
}

void PopupMessage::OnEnable() {
    // A box hidden without a press on an answer thus runs neither callback.
    m_currentChoice = Choice::Ignore;
}

void PopupMessage::OnBtnYes_Pressed() {
    Close(Choice::Yes);
}

void PopupMessage::OnBtnNo_Pressed() {
    Close(Choice::No);
}

// Refused while a message with at least one answer may not be ignored. A box without a message or
// without answers can still go back, since no button would close it.
void PopupMessage::Back() {
    const bool answerless = !m_message.yesAction && !m_message.noAction;
    if (_hasMessage && !answerless && !m_message.canIgnore) return;
    Close(Choice::Ignore);
}

void PopupMessage::Close(Choice choice) {
    Lock(false);
    m_currentChoice = choice;
    // The base's Back, as this class's own would refuse an answer when `canIgnore` is false.
    PanelController::Back();
}

void PopupMessage::AfterHiding() {
    PanelController::AfterHiding();
    // Taken out first: the answer may open the box again with a new message.
    Message answered = std::exchange(m_message, Message{});
    // Cleared before the callbacks, or a message set by one of them would lose its flag.
    _hasMessage = false;
    if (m_currentChoice == Choice::Yes && answered.yesAction) answered.yesAction();
    if (m_currentChoice == Choice::No && answered.noAction) answered.noAction();
}

}  // namespace Game
