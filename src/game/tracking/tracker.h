// The game's one way to report to analytics. Fill a record, members in the order they are declared, and hand it over:
//
//     using Click = Feature_UI_TRACK;
//     Tracker::LogEvent(Click{.action_name = Click::ACTION_NAME::_click, .button_name = "play"});
//     Tracker::LogEventLevelAnalysis({.level = 12, .duration = 48.5f});
//
// Every event sent is followed by the user properties. Until the service is ready, events are dropped.
#pragma once

#include <span>
#include <string_view>

#include "game/config/records/reward_config.h"
#include "game/tracking/analytics_event.h"
#include "game/tracking/records/app_records.h"
#include "game/tracking/records/economy_records.h"
#include "game/tracking/records/level_records.h"
#include "game/tracking/records/live_ops_records.h"
#include "game/tracking/records/ml_event_type.h"
#include "game/tracking/records/monetization_records.h"
#include "game/tracking/records/user_properties.h"

namespace Game::Tracker {

// Takes any record.
void LogEvent(const AnalyticsEvent& record);
// Sends each screen name once per player, and only during the first levels.
void LogEventScreenTracking(const Feature_SCREEN_TRACK& record);
// Sends only while switched on remotely.
void LogEventLevelAnalysis(const Feature_LEVEL_ANALYSIS& record);
// Sets `config_id` to the player's segment.
void LogEventLiveOps(Feature_EVENTS_TRACK record);
// One claim for each reward, with its worth in coins.
void LogEventLiveOpsRewards(std::span<const RewardConfig> rewards, std::string_view liveOpsName,
                            std::string_view placement, std::string_view placementID, int32_t attemptNumber,
                            float eventDuration, float progressTime);
void LogEventML(ML_EVENT_TYPE event);

void SetUserProperties(const USER_PROPERTIES& record);
void TrackUserProperties();

// While one lives, what analytics would be told waits, in order, until the last one ends: for a grant and its save,
// since nobody outside may hear of goods that a kill or a power cut could still take. When the save failed, say so
// with Unsaved: what it held then waits on for SendKeptReports, the next write that goes through; a kill forgets it,
// as it does the grant, which the next run then reports anew.
class HeldReports {
public:
    HeldReports();
    ~HeldReports();
    HeldReports(const HeldReports&) = delete;
    HeldReports& operator=(const HeldReports&) = delete;

    void Unsaved() { _saved = false; }

private:
    bool _saved = true;
};

void SendKeptReports();
// A new run has kept nothing.
void DropKeptReports();

}  // namespace Game::Tracker
