/*
 * Drives the main page's level text, its difficulty look and the Play button. Enabling the page
 * writes the level number at once and starts a flow that waits for the level's difficulty, then
 * recolours the lettering and switches the matching pieces on.
 */
#include "game/home/main/page_main.h"

#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/panel_home.h"
#include "game/kit/theme.h"
#include "game/level/config/config_data_manager.h"
#include "game/level/tutorial/tutorial_manager.h"
#include "game/tracking/tracker.h"

namespace Game {

void PageMain::OnButtonPlayClick() {
    // Checked before the tracking, so a tap ignored during a tutorial is not logged as a click.
    if (TutorialManager::Instance().IsBusy()) return;
    using Click = Feature_UI_TRACK;
    Tracker::LogEvent(Click{.action_type = Click::ACTION_TYPE::_action,
                            .action_name = Click::ACTION_NAME::_click,
                            .placement = "_home",
                            .button_name = "_play"});
    if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPanelStartGame();
}

void PageMain::ShowTutorial(const std::vector<TutorialStepConfig>& tutorial) {
    TutorialManager::Instance().StartCanvasTutorial(tutorial, false);
}

void PageMain::OnEnable() {
    if (m_txtLevel) m_txtLevel->SetText(Engine::Format("Level {0}", DataManager::Local().RealCurrentLevel()));
    StartFlow(ShowDifficulty());
}

void PageMain::OnStart() {
    m_btnPlay->onClick.Add(this, &PageMain::OnButtonPlayClick);
}

Engine::Task<> PageMain::ShowDifficulty() {
    const auto config = co_await DataManager::Config().GetLevelDifficultAsync(DataManager::Local().DataCurrentLevel());
    // A level without a config counts as None and gets the ordinary green look.
    const LevelDifficultType difficulty = config ? config->difficultType : LevelDifficultType::None;
    // Relies on the enum's order: whatever ranks up to MediumPLus is ordinary.
    const bool hard = int(difficulty) > int(LevelDifficultType::MediumPLus);
    // The lettering takes the outline of the face it stands on.
    if (m_txtLevel) {
        const Kit::Hue hue = !hard                                        ? Kit::Hue::Green
                             : difficulty == LevelDifficultType::HardPlus ? Kit::Hue::Purple
                                                                          : Kit::Hue::Red;
        Engine::TextStyle style = m_txtLevel->Style();
        style.outlineColor = style.shadowColor = Kit::ShadeOf(hue);
        m_txtLevel->SetStyle(style);
    }
    for (const DifficultyGroup& group : _levelDiffGroups) {
        // An ordinary level shows the None group whatever its exact type, so MediumPLus lands
        // there too. A hard one shows only the group of its own type.
        const bool shown = hard ? group.type == difficulty : group.type == LevelDifficultType::None;
        for (const auto& object : group.pairedObject) {
            if (object) object->SetActive(shown);
        }
    }
}

}  // namespace Game
