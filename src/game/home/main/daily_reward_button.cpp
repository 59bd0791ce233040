/*
 * Answers the questions of the timed button base for the daily reward. The switch and the unlock
 * level come from the remote settings; the event's state, the readiness and the time left come
 * from the player's local data. Nothing is cached here, so each call reads the current values.
 */
#include "game/home/main/daily_reward_button.h"

#include "framework/common/events/event_dispatcher.h"
#include "framework/data/session/new_day_started_event.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/feature_settings.h"
#include "game/home/panel_home.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {

bool DailyRewardButton::IsEnabled() const {
    return FeatureSettings::Operations().dailyRewards.enabled;
}

int DailyRewardButton::UnlockLevel() const {
    return FeatureSettings::Operations().dailyRewards.unlockLevel;
}

bool DailyRewardButton::IsEventActive() const {
    return DataManager::Local().IsDailyRewardsEventActive();
}

bool DailyRewardButton::IsRewardReady() const {
    return DataManager::Local().RewardModel().HasDailyReward();
}

double DailyRewardButton::SecondsLeft() const {
    return DataManager::Local().SessionModel().secondsTillNextDay;
}

void DailyRewardButton::ListenForChanges() {
    // Either a new day or a change to the reward itself can alter what the button shows, so both
    // lead to Refresh.
    Quendel::EventDispatcher::AddListener<Quendel::NewDayStartedEvent>(this, [this](const auto&) { Refresh(); });
    Quendel::EventDispatcher::AddListener<DailyRewardChangedEvent>(this, [this](const auto&) { Refresh(); });
}

void DailyRewardButton::OpenPopup() const {
    // Without a panel root the tap does nothing.
    if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPopupDailyReward(false);
}

void DailyRewardButton::TrackTutorialStart() {
    Tracker::LogEventScreenTracking({.screen_name = "Unlock DBonus"});
}

}  // namespace Game
