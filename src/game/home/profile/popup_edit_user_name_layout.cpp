/*
 * Builds the name popup from kit parts: a pencil, a hint, the text field and the error line on the
 * card, with OK among the actions. The field, the error and the button go to the panel, whose code
 * drives them.
 */
#include "engine/ui/controls/text_field.h"
#include "framework/ui/buttons/just_button.h"
#include "game/home/profile/popup_edit_user_name.h"
#include "game/kit/kit.h"

namespace Game {

PopupEditUserName& PopupEditUserName::Build(Engine::Node& root) {
    auto& panel = root.Add<PopupEditUserName>();
    const auto popup = Kit::Popup(panel, {.title = "Your Name", .hue = Kit::Hue::Purple});
    Kit::Showcase(popup.card, "icons/pencil", 200);
    Kit::Paragraph(popup.card, "Hint", "Pick the name that your rivals will see", Kit::Type::kBody, 760);
    panel.m_inputName = Kit::TextField(popup.card, "Name", "Type a name", {700, 112});
    // Left blank, as Init supplies the text.
    panel.m_txtError = Kit::Hidden(Kit::Text(popup.card, "Error", "", Kit::Type::Plain(38, Kit::Palette::kRed), 700));
    panel.m_btnOk = Kit::Button<Quendel::JustButton>(popup.actions, "OkButton", "OK", {.size = {520, 156}});
    return panel;
}

}  // namespace Game
