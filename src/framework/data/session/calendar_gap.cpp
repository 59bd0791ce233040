#include "framework/data/session/calendar_gap.h"

#include "engine/core/clock.h"
#include "framework/data/time/time_helper.h"

namespace Quendel {

CalendarGap::CalendarGap(int earlierTimestamp, int nowTimestamp)
    : _earlier(Engine::Clock::ToLocal(TimeHelper::UnixTimestampToDateTime(earlierTimestamp))),
      _now(Engine::Clock::ToLocal(TimeHelper::UnixTimestampToDateTime(nowTimestamp))) {}

bool CalendarGap::IsNewWeek() const {
    return _earlier.Year() != _now.Year() ||
           TimeHelper::GetCurrentWeekNumber(_earlier) != TimeHelper::GetCurrentWeekNumber(_now);
}

}  // namespace Quendel
