#include "framework/data/session/session_model.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "framework/data/session/new_day_started_event.h"
#include "framework/data/time/time_helper.h"

namespace Quendel {

void SessionModel::AddOneDay() {
    data->CountNewDay(1);
    DispatchEvent(NewDayStartedEvent{});
}

void SessionModel::OnPostLoad(int utcNowTimestamp, int /*offlineSeconds*/) {
    // The stamp was read, or imported, as it was saved: no clock of this run gave it.
    _lastActiveByDevice = false;
    const CalendarGap gap = MarkActive(utcNowTimestamp);
    if (gap.SkipsADay()) data->daysStreak = 0;
    if (gap.IsNewDay()) data->CountNewDay(0);
    data->CountNewWeekAndMonth(gap, 0);
    data->CountNewSession(utcNowTimestamp);
    secondsTillNextDay = TimeHelper::GetSecondsTillMidNight(gap.LocalNow());
}

void SessionModel::OnPause(bool pause, int utcNowTimestamp, int /*offlineSeconds*/) {
    if (!pause) CheckNewDay(utcNowTimestamp);
}

void SessionModel::OnUpdate(float deltaTime) {
    data->activeTime += deltaTime;
    if (secondsTillNextDay > 0) {
        secondsTillNextDay -= deltaTime;
        if (secondsTillNextDay <= 0) CheckNewDay(TimeHelper::GetNowTimestamp(true));
    }
    if (secondsTillNextWeek > 0) secondsTillNextWeek -= deltaTime;
}

void SessionModel::OnPreSave(int utcNowTimestamp) {
    data->StampVersion();
    // The countdown stands still with the time scale, so a save can be the first to come upon a new day.
    CheckNewDay(utcNowTimestamp);
}

void SessionModel::CheckNewDay(int utcNowTimestamp) {
    const CalendarGap gap = MarkActive(utcNowTimestamp);
    if (gap.SkipsADay()) data->daysStreak = 0;
    data->CountNewWeekAndMonth(gap, 1);
    secondsTillNextDay = TimeHelper::GetSecondsTillMidNight(gap.LocalNow());
    secondsTillNextWeek = TimeHelper::GetSecondsTillDayOfWeek(Engine::DayOfWeek::Monday, gap.LocalNow());
    // Last, so that listeners find everything up to date, and one that saves cannot count the day again.
    if (gap.IsNewDay()) AddOneDay();
}

CalendarGap SessionModel::MarkActive(int utcNowTimestamp) {
    const bool byDevice = !TimeHelper::GetServerTimeUtc();
    if (std::exchange(_lastActiveByDevice, byDevice) && !byDevice) {
        const int64_t deviceNow = Engine::Clock::UtcNow().ToUnixSeconds();
        data->lastActive = Engine::SaturateCast(int64_t{data->lastActive} + utcNowTimestamp - deviceNow);
    }
    return data->MarkActive(utcNowTimestamp);
}

}  // namespace Quendel
