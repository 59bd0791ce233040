// What lies between an earlier moment and the present on the player's own calendar.
#pragma once

#include "engine/core/date_time.h"

namespace Quendel {

class CalendarGap {
public:
    // Both in UTC seconds.
    CalendarGap(int earlierTimestamp, int nowTimestamp);

    // A date that went backwards is a new one too.
    bool IsNewDay() const { return _earlier.Date() != _now.Date(); }
    // New Year's Day always is.
    bool IsNewWeek() const;
    bool IsNewMonth() const { return _earlier.Year() != _now.Year() || _earlier.Month() != _now.Month(); }
    // A whole date lies in between.
    bool SkipsADay() const { return (_now.Date() - _earlier.Date()).Days() > 1; }

    Engine::TimeSpan Elapsed() const { return _now - _earlier; }
    Engine::DateTime LocalNow() const { return _now; }

private:
    Engine::DateTime _earlier;
    Engine::DateTime _now;
};

}  // namespace Quendel
