#include "game/home/main/daily_reward_button.h"

#include "engine/task/wait.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "framework/common/events/event_dispatcher.h"
#include "framework/data/session/new_day_started_event.h"
#include "framework/data/time/time_helper.h"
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

void DailyRewardButton::OnStart() {
    if (!CheckUnlockStatus()) return;
    m_btnShowPopup->onClick.Add(this, [] {
        if (auto* panels = HomeUIRoot::PanelHome()) panels->ShowPopupDailyReward(false);
    });
    Quendel::EventDispatcher::AddListener<Quendel::NewDayStartedEvent>(this, [this](const auto&) { Refresh(); });
    Quendel::EventDispatcher::AddListener<DailyRewardChangedEvent>(this, [this](const auto&) { Refresh(); });
}

void DailyRewardButton::OnEnable() {
    Refresh();
    StartRoutine(CountDown());
}

Engine::Task<> DailyRewardButton::CountDown() {
    while (DataManager::Local().IsDailyRewardsEventActive()) {
        const double seconds = DataManager::Local().SessionModel().secondsTillNextDay;
        if (m_txtTime) m_txtTime->SetText(Quendel::TimeHelper::FormatHhMmSs(seconds, 3));
        co_await Engine::Delay(1);
    }
}

void DailyRewardButton::Refresh() {
    const bool active = DataManager::Local().IsDailyRewardsEventActive();
    const bool ready = active && DataManager::Local().RewardModel().HasDailyReward();
    if (m_notif) m_notif->SetActive(ready);
    if (m_waitingGroup) m_waitingGroup->SetActive(active && !ready);
    if (m_readyGroup) m_readyGroup->SetActive(ready);
}

void DailyRewardButton::TrackTutorialStart() {
    Tracker::LogEventScreenTracking({.screen_name = "Unlock DBonus"});
}

}  // namespace Game
