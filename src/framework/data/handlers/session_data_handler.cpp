/*
 * Keeps the session record's play time, streak and day, week and month counts in step with the
 * clock. Start-up, resuming, saving and a countdown to midnight each take the gap that MarkActive
 * returns and act on it. Each of these checks ends by setting the countdown again.
 */
#include "framework/data/handlers/session_data_handler.h"

#include "framework/data/handlers/j_object_data_collection.h"
#include "framework/data/session/new_day_started_event.h"
#include "framework/data/time/time_helper.h"

namespace Quendel {
namespace {

constexpr int kDaysThatBreakStreak = 2;

}  // namespace

void SessionDataHandler::AddOneDay() {
    Session().CountNewDay(1);
    DispatchEvent(NewDayStartedEvent{});
}

void SessionDataHandler::OnPostLoad(int utcNowTimestamp, int /*offlineSeconds*/) {
    const CalendarGap gap = Session().MarkActive(utcNowTimestamp);
    // Elapsed time decides here: 47 hours make 1 day and keep the streak, 48 make 2 and end it.
    if (gap.Elapsed().Days() >= kDaysThatBreakStreak) Session().daysStreak = 0;
    if (gap.IsNewDay()) {
        Session().CountNewDay(0);
        DispatchEvent(NewDayStartedEvent{});
    }
    Session().CountNewWeekAndMonth(gap, 0);
    Session().CountNewSession(utcNowTimestamp);
    secondsTillNextDay = TimeHelper::GetSecondsTillMidNight(gap.LocalNow());
}

void SessionDataHandler::OnPause(bool pause, int utcNowTimestamp, int /*offlineSeconds*/) {
    if (!pause) CheckNewDay(utcNowTimestamp);
}

void SessionDataHandler::OnUpdate(float deltaTime) {
    Session().activeTime += deltaTime;
    if (secondsTillNextDay <= 0) return;
    secondsTillNextDay -= deltaTime;
    // The countdown only decides when to look; the clock decides whether the day is new.
    if (secondsTillNextDay <= 0) CheckNewDay(TimeHelper::GetNowTimestamp(true));
}

void SessionDataHandler::OnPreSave(int utcNowTimestamp) {
    Session().StampVersion();
    CheckNewDay(utcNowTimestamp);
}

SessionData& SessionDataHandler::Session() const {
    return *dataCollection->sessionData;
}

void SessionDataHandler::CheckNewDay(int utcNowTimestamp) {
    const CalendarGap gap = Session().MarkActive(utcNowTimestamp);
    // Cleared before AddOneDay, so that listeners to its event no longer find the old streak.
    if (gap.SkipsADay()) Session().daysStreak = 0;
    if (gap.IsNewDay()) AddOneDay();
    Session().CountNewWeekAndMonth(gap, 1);
    secondsTillNextDay = TimeHelper::GetSecondsTillMidNight(gap.LocalNow());
}

}  // namespace Quendel
