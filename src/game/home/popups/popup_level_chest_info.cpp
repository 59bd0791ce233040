/*
 * Shows how far the player has come between the last level chest and the next one, and logs the
 * popup's showing and closing. Refresh fills the bar and the text before the popup is shown;
 * AfterShowing then reads the progress back from the bar, so the bar must be filled by then.
 */
#include "game/home/popups/popup_level_chest_info.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/ui/label.h"
#include "framework/ui/bars/progress_bar.h"
#include "game/data/data_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/shell/localization/localization_common.h"
#include "game/tracking/tracker.h"

namespace Game {

using LiveOps = Feature_EVENTS_TRACK;

void PopupLevelChestInfo::Init() {
    AnimatedPanelController::Init();
    // Continue goes through the same handler as back, so its press is logged as a close as well.
    m_btnContinue->onClick.Add(this, &PopupLevelChestInfo::BtnBack_Pressed);
}

void PopupLevelChestInfo::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    Refresh();
}

void PopupLevelChestInfo::Refresh() {
    const ChestStretch chests = DataManager::Local().RewardModel().GetCurrentLevelChests();
    // A goal of 0 means there is no next chest: the bar is drawn full, with `start` as both its
    // value and its maximum.
    if (chests.goal == 0) {
        m_progressBar->SetMax(float(chests.start));
        m_progressBar->SetValue(float(chests.start));
        m_txtMessage->SetText("Coming soon");
        return;
    }
    const int level = DataManager::Local().RealCurrentLevel();
    const int maximum = chests.goal - chests.start;
    // The current level is not won yet, hence the 1 taken off. With start 10, goal 20 and level
    // 15, four of ten levels are done; level 10 would give -1, which is raised to 0 below, and
    // level 25 gives 14, which is cut to 10.
    const int done = level - chests.start - 1;
    m_progressBar->SetMax(float(maximum));
    m_progressBar->SetValue(float(done >= 0 ? std::min(done, maximum) : 0));
    // The chest opens once the milestone's level has been won, so on reaching the level after it.
    m_txtMessage->SetText(
        LocalizationCommon::Get(LocalizationCommon::Level_Chest_msg, {Engine::SaturatingAdd(chests.goal, 1)}));
}

void PopupLevelChestInfo::AfterShowing() {
    AnimatedPanelController::AfterShowing();
    // The floor under the divisor keeps a bar whose maximum is 0 from dividing by zero; it reports
    // 0.
    const float progress = m_progressBar->Value() / std::max(m_progressBar->Max(), 0.01f);
    Tracker::LogEventLiveOps({.action_name = LiveOps::ACTION_NAME::_impression,
                              .event_liveops_name = "LevelChest",
                              .is_qualified = 1,
                              .view_from = "_home",
                              .progress_time = progress});
}

void PopupLevelChestInfo::BtnBack_Pressed() {
    AnimatedPanelController::BtnBack_Pressed();
    Tracker::LogEventLiveOps({.action_name = LiveOps::ACTION_NAME::_close, .event_liveops_name = "LevelChest"});
}

}  // namespace Game
