/*
 * Answers the questions of the timed button base for the online reward. Readiness has no source of
 * its own: it follows from the countdown dropping below one second, so the dot and the time shown
 * rest on the same number.
 */
#include "game/home/main/online_reward_button.h"

#include "framework/common/events/event_dispatcher.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/feature_settings.h"
#include "game/home/panel_home.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {

bool OnlineRewardButton::IsEnabled() const {
    return FeatureSettings::Operations().onlineRewards.enabled;
}

int OnlineRewardButton::UnlockLevel() const {
    return FeatureSettings::Operations().onlineRewards.unlockLevel;
}

bool OnlineRewardButton::IsEventActive() const {
    return DataManager::Local().IsOnlineRewardsEventActive();
}

double OnlineRewardButton::SecondsLeft() const {
    // Read anew on each call; 0.4 already counts as ready, 1.0 does not yet.
    return DataManager::Local().RewardModel().Data().onlineRw.CountdownFree();
}

void OnlineRewardButton::ListenForChanges() {
    Quendel::EventDispatcher::AddListener<OnlineRewardChangedEvent>(this, [this](const auto&) { Refresh(); });
}

void OnlineRewardButton::OpenPopup() const {
    if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPopupOnlineRewards();
}

void OnlineRewardButton::TrackTutorialStart() {
    Tracker::LogEventScreenTracking({.screen_name = "Unlock OBonus"});
}

}  // namespace Game
