// The home root's opener of the panel that starts the next level.
#include "game/home/panel_home.h"
#include "game/home/start/start_game_panel.h"

namespace Game {

void PanelHome::ShowPanelStartGame() {
    OnTop(m_panelStartGame);
}

}  // namespace Game
