// The clock that saved data and live events run on, with the date arithmetic and countdown texts that go with it. It
// follows the time service once that has answered, and the device until then.
//
// A timestamp is either UTC seconds or local seconds: the local wall-clock reading counted from 1970-01-01 00:00.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace Quendel::TimeHelper {

Engine::DateTime Epoch();

std::optional<Engine::DateTime> GetServerTimeUtc();
Engine::DateTime GetNow(bool utcTime);
int32_t GetNowTimestamp(bool utcTime);

// A timestamp that saturated: the clock read a time past 2038, which 32 bits of seconds cannot hold. Kept as the end of
// a window, it stands for an end that is not known.
inline bool IsPastRange(int32_t timestamp) {
    return timestamp == std::numeric_limits<int32_t>::max();
}
// Whether the clock has come to END. An end past the range is reached as soon as the clock is back within it, so that
// a window set while the clock was far ahead is scheduled anew on its return; while the clock stays that far ahead, it
// is not reached, and the window runs on.
inline bool HasReached(int32_t now, int32_t end) {
    return IsPastRange(end) ? !IsPastRange(now) : now >= end;
}

// No zone is applied either way, so local seconds stand for a local reading. Fractions are cut towards zero.
Engine::DateTime UnixTimestampToDateTime(double unixTimestamp);
int32_t DateTimeToUnixTimestampInt(Engine::DateTime value);
int64_t DateTimeToUnixTimestamp(Engine::DateTime value);

// "1d 1h", "1h 0m", "2m 5s": at most `maxSplits` units, and empty when no time is left.
std::string FormatDHMs(double seconds, int maxSplits);
// For 3725 seconds: "1:02" with 2 splits, "1:02:05" with 3 and "0d1:02:05" with 4. Under an hour, 2 and 3 give "2:05".
std::string FormatHhMmSs(double seconds, int maxSplits);

double GetSecondsTillMidNight(Engine::DateTime from);
double GetSecondsTillMidNightUtc();
// A whole day when it is exactly that hour. Throws std::invalid_argument unless the hour is from 0 to 23.
double GetSecondsTillTargetHour(Engine::DateTime from, int targetHour);
// To the start of the next such day after today.
double GetSecondsTillDayOfWeek(Engine::DayOfWeek dayOfWeek, Engine::DateTime now);
// To the end of the next such day, which may be today.
double GetSecondsTillEndDayOfWeek(Engine::DayOfWeek dayOfWeek, Engine::DateTime now);
Engine::DateTime GetStartTimeOfNextWeekDay(Engine::DateTime date, Engine::DayOfWeek day);
Engine::DateTime GetEndTimeOfNextWeekDay(Engine::DateTime date, Engine::DayOfWeek day);
Engine::DateTime GetStartTimeOfMonth(Engine::DateTime date);
// The month's last millisecond.
Engine::DateTime GetEndTimeOfMonth(Engine::DateTime date);
// As ISO 8601, except that the last days of December stay in their own year, as week 53.
int GetCurrentWeekNumber(Engine::DateTime date);

struct StepsPassed {
    int steps = 0;
    int modSeconds = 0;
};
// The whole intervals in the total, and the rest. A total below 1 has a whole interval as its rest.
StepsPassed CalcStepsPassed(int totalSeconds, int intervalSeconds);
// The seconds between the two moments that fall on one of the days and in one of the hours.
int CalcSecondsPassed(Engine::DateTime fromDate, Engine::DateTime toDate,
                      std::span<const Engine::DayOfWeek> includeDays, std::span<const int> includeHours);

// Two to seven different days, in random order.
std::vector<Engine::DayOfWeek> GetRandomDayOfWeeks();
std::vector<int> GetRandomHours(int count);

// On failure `output` is the fallback, and a text that is not empty is logged.
bool TryParse(std::string_view timeString, Engine::DateTime& output, Engine::DateTime fallback);
// Logs the present moment in each of the date patterns in use.
void LogCulture();

}  // namespace Quendel::TimeHelper

namespace Quendel::TimeExtension {

inline int32_t ToUnixTimestampInt(Engine::DateTime value) {
    return TimeHelper::DateTimeToUnixTimestampInt(value);
}
inline int64_t ToUnixTimestamp(Engine::DateTime value) {
    return TimeHelper::DateTimeToUnixTimestamp(value);
}

}  // namespace Quendel::TimeExtension
