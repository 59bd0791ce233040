// The home root's opener of the online rewards' popup.
#include "game/home/online/popup_online_rewards.h"
#include "game/home/panel_home.h"

namespace Game {

void PanelHome::ShowPopupOnlineRewards() {
    OnTop(m_popupOnlineRewards);
}

}  // namespace Game
