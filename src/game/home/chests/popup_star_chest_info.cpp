/*
 * Fills the star chest's progress bar before the panel shows and tracks its opening and closing.
 * BeforeShowing must have run by the time AfterShowing does, since the tracked progress is read
 * back from the bar.
 */
#include "game/home/chests/popup_star_chest_info.h"

#include <algorithm>

#include "framework/ui/bars/progress_bar.h"
#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {

void PopupStarChestInfo::Init() {
    // Continue shares the Back handler, so leaving by this button is tracked as a close too.
    m_btnContinue->onClick.Add(this, &PopupStarChestInfo::BtnBack_Pressed);
}

void PopupStarChestInfo::BeforeShowing() {
    AnimatedPanelController::BeforeShowing();
    Refresh();
}

void PopupStarChestInfo::Refresh() {
    LocalDataManager& data = DataManager::Local();
    m_progressBar->SetMax(float(data.RewardModel().GetCurrentStarChestGoal()));
    m_progressBar->SetValue(float(data.PlayerData().currentStars));
}

void PopupStarChestInfo::AfterShowing() {
    Feature_EVENTS_TRACK record;
    record.action_name = Feature_EVENTS_TRACK::ACTION_NAME::_impression;
    record.event_liveops_name = "StarChest";
    record.is_qualified = 1;
    record.view_from = "_home";
    // With the bar at 30 of 50 this gives 0.6. The lower bound of 0.01 keeps a goal of zero from
    // dividing by zero.
    record.progress_time = m_progressBar->Value() / std::max(m_progressBar->Max(), 0.01f);
    Tracker::LogEventLiveOps(std::move(record));
}

void PopupStarChestInfo::BtnBack_Pressed() {
    AnimatedPanelController::BtnBack_Pressed();
    Feature_EVENTS_TRACK record;
    record.action_name = Feature_EVENTS_TRACK::ACTION_NAME::_close;
    record.event_liveops_name = "StarChest";
    Tracker::LogEventLiveOps(std::move(record));
}

}  // namespace Game
