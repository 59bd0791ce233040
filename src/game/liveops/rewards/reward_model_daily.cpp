// The daily and online rewards. Both go by the number of days played.
#include <string>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kFreeSlot = 0;

int DaysPlayed() {
    return DataManager::Local().SessionModel().Data().days;
}

}  // namespace

// `dayClaimed` is the day count at the last claim, not a date, so a reward falls due when the
// count of days played moves past it.
bool RewardModel::HasDailyReward() const {
    return data->dailyRw.dayClaimed < DaysPlayed();
}

std::optional<DailyRewardWeek> RewardModel::GetDailyRewards() const {
    if (!DataManager::Local().IsDailyRewardsEventActive()) return std::nullopt;
    const RewardData::DailyReward& daily = data->dailyRw;
    const bool isDue = HasDailyReward();
    // `days` counts claims, and groups start at 1. With 9 claims, 9 / 7 = 1 full week, which
    // selects group 2 if there are that many, and the groups repeat after the last. When nothing
    // is due, the stored group is used: after the 7th claim the division would already point to
    // the next week, while the finished one must stay on show.
    const int group = isDue ? daily.days / kDaysPerWeek % Constants::DAILY_REWARDS_GROUPS_AMOUNT + 1 : daily.group;
    const int claimedThisWeek = daily.days % kDaysPerWeek;
    // A week that was completed today stays on show until tomorrow.
    const bool isWeekComplete = !isDue && claimedThisWeek == 0;

    DailyRewardWeek week{.rewards = ABTestManager::Instance().DailyRewards().Value()->GetDailyRewards(group)};
    for (const DailyRewardConfig& row : week.rewards) {
        // After 10 claims, 10 % 7 = 3, so days 1 to 3 are ticked and day 4 is today's if one is
        // due. A finished week has remainder 0, which would tick nothing, hence the separate flag.
        week.claimed.push_back(isWeekComplete || row.day <= claimedThisWeek);
        if (isDue && row.day == claimedThisWeek + 1) week.today = row;
    }
    return week;
}

std::optional<RewardModel::Rewards> RewardModel::ClaimDailyReward(const DailyRewardConfig& row) {
    RewardData::DailyReward& daily = data->dailyRw;
    if (daily.dayClaimed == DaysPlayed()) return std::nullopt;
    // The right side is built from the old values before it replaces the whole record. Storing it
    // ahead of the grant means that HasDailyReward is already false when listeners run. The group
    // is kept for GetDailyRewards to show for the rest of the day.
    daily = {.dayClaimed = DaysPlayed(), .days = Engine::SaturatingAdd(daily.days, 1), .group = row.group};
    Rewards granted = ClaimRewards("daily_bonus", row.GetRewards());
    DispatchEvent(DailyRewardChangedEvent{});
    return granted;
}

// Groups start at 1 and repeat: day count 0 gives group 1, and a count equal to the number of
// groups gives group 1 again.
int RewardModel::TodaysOnlineRewardGroup() const {
    return DaysPlayed() % Constants::ONLINE_REWARDS_GROUPS_AMOUNT + 1;
}

RewardModel::Rewards RewardModel::GetOnlineReward(int group) const {
    const auto rows = ABTestManager::Instance().OnlineRewards().Value()->GetOnlineRewards(group);
    return {rows.begin(), rows.end()};
}

// Looks the slot up in today's group at the moment of the claim, then grants it through the
// overload below as one that takes its slot. An index outside the group is logged and grants
// nothing.
RewardModel::Rewards RewardModel::ClaimOnlineReward(int index) {
    const Rewards slots = GetOnlineReward(TodaysOnlineRewardGroup());
    if (index < 0 || index >= std::ssize(slots)) {
        Engine::Log::Error("Today's online rewards have no slot {}.", index);
        return {};
    }

    return ClaimOnlineReward(index, slots[size_t(index)], true);
}

RewardModel::Rewards RewardModel::ClaimOnlineReward(int index, const RewardConfig& shown, bool takesSlot) {
    Rewards granted = ClaimRewards("online_bonus", {shown});
    RewardData::OnlineReward& online = data->onlineRw;
    // Slot 0 starts the free countdown and leaves `lastRwIdx` alone; the other slots record their
    // index and start the ad countdown. Without `takesSlot` the reward is granted and reported,
    // but no countdown or index changes.
    if (takesSlot && index == kFreeSlot) {
        online.SetCountdownFree(Constants::ONLINE_RW_COUNTDOWN_FREE);
    } else if (takesSlot) {
        online.lastRwIdx = index;
        online.SetCountdownAd(Constants::ONLINE_RW_COUNTDOWN_AD);
    }
    Tracker::LogEventLiveOpsRewards(granted, "OnlineRewards", "_milestone", std::to_string(index), 0, 0, 0);
    DispatchEvent(OnlineRewardChangedEvent{});
    return granted;
}

}  // namespace Game
