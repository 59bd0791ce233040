/*
 * Turns one running total of golden items into progress on the current milestone, by taking off
 * what the earlier milestones needed. Adding, claiming and showing progress all rest on that one
 * calculation. Loading, a new day and the return from a pause check whether the week is over and,
 * if so, replace its saved state.
 */
#include "game/liveops/collection/quests_model.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/numbers.h"
#include "framework/data/session/new_day_started_event.h"
#include "framework/data/time/time_helper.h"
#include "game/config/ab_test_manager.h"
#include "game/config/assets_collection.h"
#include "game/config/remote/first_row.h"
#include "game/data/data_events.h"
#include "game/data/data_manager.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {
namespace {

namespace TimeHelper = Quendel::TimeHelper;

std::shared_ptr<const CollectionMilestoneRemoteConfig> Milestones() {
    return ABTestManager::Instance().CollectionMilestones().Value();
}

}  // namespace

void QuestsModel::AddCollectionItem(int count) {
    if (!DataManager::Local().IsCollectionEventActive()) return;
    data->AddCollectionItem(count);
    const auto [collected, needed] = GetCollectionProgress();
    Tracker::LogEventLiveOps({.action_name = Feature_EVENTS_TRACK::ACTION_NAME::_in,
                              .event_liveops_name = LiveOpsType::Collection,
                              .progress_time = float(collected) / float(needed),
                              .value = std::abs(int64_t{count}),
                              .type = "_golden_item"});
}

CollectionProgress QuestsModel::GetFakeCollectionProgress(int difference) const {
    const CollectionData& week = data->collection;
    // Needed is 1 here rather than 0, so that progress can be divided by it, and a claim fails
    // because 0 is less than 1.
    if (week.end || !DataManager::Local().IsCollectionEventActive()) return {0, 1};

    // In 64 bits, so that the subtractions cannot overflow. With milestones that need 10, 20 and
    // 30, a total of 37 at milestone 3 gives 37 - 10 - 20 = 7 of 30. A difference of 10 would give
    // -3, which is returned as 0.
    int64_t collected = int64_t{week.itemCount} - difference;
    int64_t needed = 0;
    const auto milestones = Milestones();
    for (const CollectionMilestoneConfig& row : milestones->configs) {
        if (row.milestone < week.milestone) collected -= row.requiredNumber;
        if (row.milestone == week.milestone) needed += row.requiredNumber;
    }
    return {std::max(0, Engine::SaturateCast(collected)), Engine::SaturateCast(needed)};
}

std::optional<CollectionMilestoneConfig> QuestsModel::GetCurCollectionMilestone() const {
    return FirstRow(Milestones()->configs,
                    [&](const auto& row) { return row.milestone == data->collection.milestone; });
}

std::optional<std::vector<RewardConfig>> QuestsModel::ClaimCollectionReward() {
    const auto current = GetCurCollectionMilestone();
    const auto [collected, needed] = GetCollectionProgress();
    if (data->collection.end || !current || collected < needed) return std::nullopt;

    auto granted =
        DataManager::Local().RewardModel().ClaimRewards("collection", {static_cast<const RewardConfig&>(*current)});
    const auto isLater = [&](const auto& row) { return row.milestone > current->milestone; };
    // Later means any higher number, so the numbering may have gaps. The event carries the
    // milestone just claimed, not the one that starts.
    if (const auto next = FirstRow(Milestones()->configs, isLater)) {
        data->collection.milestone = next->milestone;
        DispatchEvent(CollectionUpdatedEvent{current->milestone});
    } else {
        data->collection.end = true;
        DispatchEvent(CollectionEndEvent{});
    }
    return granted;
}

void QuestsModel::ValidateCollection() {
    // A new save has an end time of 0, which has long been reached, so its first validation starts
    // a week.
    if (!TimeHelper::HasReached(TimeHelper::GetNowTimestamp(true), data->collection.endTime)) return;
    // The reset overwrites the whole record, end time included, so the new end time has to be set
    // after it.
    ResetCollection();
    data->collection.endTime = TimeHelper::DateTimeToUnixTimestampInt(
        TimeHelper::GetStartTimeOfNextWeekDay(TimeHelper::GetNow(true), Engine::DayOfWeek::Monday));
}

void QuestsModel::ResetCollection() {
    // At least 1, because a remainder by zero is undefined. With 4 icons, week 31 picks icon 31 %
    // 4 = 3.
    const int icons = std::max(1, int(AssetsCollection::Instance().collectionItemIcons.size()));
    data->collection = {.itemIdx = TimeHelper::GetCurrentWeekNumber(TimeHelper::GetNow(true)) % icons};
    DataManager::Local().PlayerData().AddLiveOpsAttemptNumber(LiveOpsType::Collection);
}

void QuestsModel::Init() {
    Quendel::EventDispatcher::AddListener<Quendel::NewDayStartedEvent>(this,
                                                                       [this](const auto&) { ValidateCollection(); });
    speedUp.emplace("QuestSpeedUp", 1.0f);
}

void QuestsModel::OnPostLoad(int /*utcNowTimestamp*/, int /*offlineSeconds*/) {
    ValidateCollection();
}

void QuestsModel::OnPause(bool pause, int /*utcNowTimestamp*/, int /*offlineSeconds*/) {
    if (!pause) ValidateCollection();
}

}  // namespace Game
