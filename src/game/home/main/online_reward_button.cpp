#include "game/home/main/online_reward_button.h"

#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/time/time_helper.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/feature_settings.h"
#include "game/home/panel_home.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

int CountdownFree() {
    return DataManager::Local().RewardModel().Data().onlineRw.CountdownFree();
}

}  // namespace

bool OnlineRewardButton::IsEnabled() const {
    return FeatureSettings::Operations().onlineRewards.enabled;
}

int OnlineRewardButton::UnlockLevel() const {
    return FeatureSettings::Operations().onlineRewards.unlockLevel;
}

void OnlineRewardButton::OnStart() {
    if (!CheckUnlockStatus()) return;
    m_btnShowPopup->onClick.Add(this, [] {
        if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPopupOnlineRewards();
    });
    Quendel::EventDispatcher::AddListener<OnlineRewardChangedEvent>(this, [this](const auto&) { Refresh(); });
}

void OnlineRewardButton::OnEnable() {
    Refresh();
    StartRoutine(CountDown());
}

Engine::Task<> OnlineRewardButton::CountDown() {
    while (DataManager::Local().IsOnlineRewardsEventActive()) {
        if (m_txtTime) m_txtTime->SetText(Quendel::TimeHelper::FormatHhMmSs(CountdownFree(), 3));
        co_await Engine::Delay(1);
        Refresh();
    }
}

void OnlineRewardButton::Refresh() {
    const bool active = DataManager::Local().IsOnlineRewardsEventActive();
    const bool ready = active && CountdownFree() < 1;
    if (m_notif) m_notif->SetActive(ready);
    if (m_waitingGroup) m_waitingGroup->SetActive(active && !ready);
    if (m_readyGroup) m_readyGroup->SetActive(ready);
}

void OnlineRewardButton::TrackTutorialStart() {
    Tracker::LogEventScreenTracking({.screen_name = "Unlock OBonus"});
}

}  // namespace Game
