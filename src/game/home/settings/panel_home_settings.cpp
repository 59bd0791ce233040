// The home root's opener of the settings.
#include "game/home/panel_home.h"
#include "game/home/settings/panel_setting.h"
#include "game/tracking/tracker.h"

namespace Game {

// Logs the click first, then brings up the panel through OnTop. Only the action type and name come
// from Feature_UI_TRACK; placement and button are plain text.
void PanelHome::ShowPanelSetting() {
    using Click = Feature_UI_TRACK;
    Tracker::LogEvent(Click{.action_type = Click::ACTION_TYPE::_action,
                            .action_name = Click::ACTION_NAME::_click,
                            .placement = "_home",
                            .button_name = "_settings"});
    OnTop(m_panelSetting);
}

}  // namespace Game
