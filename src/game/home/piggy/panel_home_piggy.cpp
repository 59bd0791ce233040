// The home root's opener of the piggy bank's popup.
#include "game/home/panel_home.h"
#include "game/home/piggy/popup_piggy_bank.h"

namespace Game {

void PanelHome::ShowPopupPiggyBank() {
    OnTop(m_popupPiggyBank);
}

}  // namespace Game
