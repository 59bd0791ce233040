// The home root's opener of the lives' shop, which the level's screen opens too.
#include "game/home/panel_home.h"
#include "game/hud/lives/buy_live_panel.h"

namespace Game {

void PanelHome::ShowPanelBuyLive() {
    OnTop(m_buyLivePanel);
}

}  // namespace Game
