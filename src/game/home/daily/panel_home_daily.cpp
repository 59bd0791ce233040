// The home root's openers of the daily reward's popup: from its button, and by itself when the menu opens.
#include <optional>

#include "game/data/data_manager.h"
#include "game/data/local_data_manager.h"
#include "game/home/daily/popup_daily_reward.h"
#include "game/home/panel_home.h"
#include "game/liveops/rewards/reward_model.h"

namespace Game {
namespace {

// Queues the popup on the week; nothing without rewards to show.
void QueueWeek(PanelHome& home, const std::optional<DailyRewardWeek>& week, bool isAutoShow) {
    if (!week || week->rewards.empty()) return;
    const Engine::Ref<PopupDailyReward> popup = home.Queued(home.m_popupDailyReward);
    if (!popup) return;
    popup->isAutoShowed = isAutoShow;
    popup->Init(week->rewards, week->claimed, week->today);
}

}  // namespace

void PanelHome::ShowPopupDailyReward(bool isAutoShow) {
    QueueWeek(*this, DataManager::Local().RewardModel().GetDailyRewards(), isAutoShow);
}

void PanelHome::CheckDailyRw() {
    LocalDataManager& local = DataManager::Local();
    if (!local.IsDailyRewardsEventActive() || local.RewardModel().Data().dailyRw.dayClaimed == 0) return;
    // By itself it opens only on a day that has a reward to claim.
    const auto week = local.RewardModel().GetDailyRewards();
    if (week && week->today) QueueWeek(*this, week, true);
}

}  // namespace Game
