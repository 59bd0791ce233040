// The home root's openers of the popups built in this folder: the message box and what the level chest holds.
#include "game/home/panel_home.h"
#include "game/home/popups/popup_level_chest_info.h"
#include "game/home/popups/popup_message.h"

namespace Game {

void PanelHome::ShowPopupLevelChestInfo() {
    OnTop(m_popupLevelChestInfo);
}

void PanelHome::ShowPopupMessage(std::string pTitle, std::string pContent, std::function<void()> pOnYes,
                                 std::function<void()> pOnNo, std::string pYesText, std::string pNoText,
                                 Engine::Vec2 popupSize) {
    OnTop(m_popupMessage)
        ->InitMessage({.title = std::move(pTitle),
                       .content = std::move(pContent),
                       .yesAction = std::move(pOnYes),
                       .noAction = std::move(pOnNo),
                       .yesText = std::move(pYesText),
                       .noText = std::move(pNoText),
                       .popupSize = popupSize,
                       .canIgnore = false,
                       .lockTillAction = true});
}

}  // namespace Game
