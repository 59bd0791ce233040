/*
 * Runs the name popup: opening it fills the field from the record, typing keeps a trimmed copy,
 * and OK checks that copy before storing it and closing. The record changes only on a valid OK, so
 * leaving in another way keeps the old name.
 */
#include "game/home/profile/popup_edit_user_name.h"

#include <utility>

#include "engine/core/strings.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "framework/ui/buttons/just_button.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"

namespace Game {
namespace {

bool LongEnough(const std::string& name) {
    return Engine::Strings::Utf16Length(name) >= size_t(PopupEditUserName::MIN_LENGTH);
}

}  // namespace

void PopupEditUserName::Init() {
    m_txtError->GetNode().SetActive(false);
    m_txtError->SetText("Username must be 3+ characters");
    m_btnOk->onClick.Add(this, &PopupEditUserName::BtnOk_Pressed);
    m_inputName->onValueChanged.Add(this, &PopupEditUserName::OnTextChanged);
}

void PopupEditUserName::OnEnable() {
    AnimatedPanelController::OnEnable();
    m_userName = DataManager::Local().PlayerData().userName;
    m_inputName->SetTextWithoutNotify(m_userName);
}

void PopupEditUserName::OnTextChanged(const std::string& text) {
    m_userName = Engine::Strings::Trim(text);
    // Typing can only hide the error. Showing it is left to BtnOk_Pressed, so a name still being
    // typed raises none.
    if (LongEnough(m_userName)) m_txtError->GetNode().SetActive(false);
}

void PopupEditUserName::BtnOk_Pressed() {
    // Needed for a name that was never edited, as OnEnable takes it from the record untrimmed.
    m_userName = Engine::Strings::Trim(m_userName);
    const bool valid = !m_userName.empty() && LongEnough(m_userName);
    m_txtError->GetNode().SetActive(!valid);
    if (!valid) return;
    if (std::exchange(DataManager::Local().PlayerData().userName, m_userName) != m_userName) {
        DataManager::Local().NoteChange();
    }
    Back();
}

}  // namespace Game
