/*
 * Reads the time service's clock, or the device's until the service has answered, and turns
 * moments into timestamps, countdowns, calendar bounds and texts. GetNow chooses between the two
 * clocks, and the current timestamp is built on it. Countdowns construct the target from midnight
 * of the date they are given and subtract, so they stay in the zone of their argument, and a
 * caller must not mix UTC and local moments. The functions keep no state of their own.
 */
#include "framework/data/time/time_helper.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "framework/data/web/web_request_helper.h"

namespace Quendel::TimeHelper {
namespace {

using Engine::DateTime;
using Engine::DayOfWeek;
using Engine::TimeSpan;

constexpr int kDaysPerWeek = 7;
constexpr int kHoursPerDay = 24;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

// From 0 to 6.
int DaysBetween(DayOfWeek from, DayOfWeek to) {
    // The plain difference may be negative, and the floored remainder wraps it round the week:
    // with Sunday as 0, Saturday to Monday is 1 - 6 = -5, which becomes 2.
    return Engine::FloorMod(static_cast<int>(to) - static_cast<int>(from), kDaysPerWeek);
}

template <class T>
std::vector<T> DrawDistinct(std::vector<T> items, int count) {
    // Shuffling the whole list and cutting it cannot pick an item twice. The count is clamped to
    // the list, so asking for 30 of 24 hours gives all 24, and a negative count gives none.
    Engine::Shuffle(items, Engine::Random::Global());
    items.resize(static_cast<size_t>(std::clamp(count, 0, static_cast<int>(items.size()))));
    return items;
}

}  // namespace

DateTime Epoch() {
    return DateTime::UnixEpoch();
}

std::optional<DateTime> GetServerTimeUtc() {
    return WebRequestHelper::GetServerTimeUtc();
}

DateTime GetNow(bool utcTime) {
    // Both sources are in UTC here, so the zone is applied once, after the choice.
    const DateTime now = GetServerTimeUtc().value_or(Engine::Clock::UtcNow());
    return utcTime ? now : Engine::Clock::ToLocal(now);
}

int32_t GetNowTimestamp(bool utcTime) {
    return DateTimeToUnixTimestampInt(GetNow(utcTime));
}

DateTime UnixTimestampToDateTime(double unixTimestamp) {
    // Apart, because a count of ticks since 1970 is too long for a double to hold exactly.
    const auto whole = Engine::SaturateCast<int64_t>(unixTimestamp);
    return DateTime::FromUnixSeconds(whole).AddSeconds(unixTimestamp - static_cast<double>(whole));
}

int32_t DateTimeToUnixTimestampInt(DateTime value) {
    // A moment past 2038 becomes the largest int32_t, the value that IsPastRange tests for.
    return Engine::SaturateCast(DateTimeToUnixTimestamp(value));
}

int64_t DateTimeToUnixTimestamp(DateTime value) {
    return (value - Epoch()).Ticks() / TimeSpan::kTicksPerSecond;
}

std::string FormatDHMs(double seconds, int maxSplits) {
    // Written as a negated test so that NaN gives an empty text too.
    if (!(seconds > 0)) return {};
    // Rounding to milliseconds comes before the split, so 59.9996 seconds becomes 60000 ms and
    // reads "1m", not "59s".
    const TimeSpan span = TimeSpan::FromMilliseconds(Engine::RoundHalfEven(seconds * 1000));
    const std::array amounts{span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    constexpr std::string_view kUnits = "dhms";

    // Zeros are written only between two amounts that are not zero.
    size_t first = 0;
    size_t end = amounts.size();
    while (first < end && amounts[first] == 0)
        ++first;
    while (end > first && amounts[end - 1] == 0)
        --end;
    // For 3605 seconds the amounts are 0, 1, 0, 5, so `first` is 1 and `end` is 4; two splits
    // bring `end` down to 3, giving "1h 0m". With `maxSplits` at 0, the days are still shown if
    // there are any.
    end = std::min(end, first + static_cast<size_t>(std::max(maxSplits, span.Days() > 0 ? 1 : 0)));

    std::string text;
    for (size_t i = first; i < end; ++i) {
        text += fmt::format("{}{}{}", i == first ? "" : " ", amounts[i], kUnits[i]);
    }
    return text;
}

std::string FormatHhMmSs(double seconds, int maxSplits) {
    if (maxSplits <= 1) return Engine::ToText(seconds);
    const int total = Engine::SaturateCast(seconds);
    const int hours = total / kSecondsPerHour;
    const int minutes = total % kSecondsPerHour / kSecondsPerMinute;
    const int rest = total % kSecondsPerMinute;

    // Only this form splits off days; the others let the hours run on. 90061 seconds gives
    // "1d1:01:01" with 4 splits and "25:01:01" with 3.
    if (maxSplits >= 4)
        return fmt::format("{}d{}:{:02}:{:02}", hours / kHoursPerDay, hours % kHoursPerDay, minutes, rest);
    if (hours < 1) return fmt::format("{}:{:02}", minutes, rest);
    if (maxSplits == 3) return fmt::format("{}:{:02}:{:02}", hours, minutes, rest);
    return fmt::format("{}:{:02}", hours, minutes);
}

double GetSecondsTillMidNight(DateTime from) {
    return (from.Date().AddDays(1) - from).TotalSeconds();
}

double GetSecondsTillMidNightUtc() {
    return GetSecondsTillMidNight(GetNow(true));
}

double GetSecondsTillTargetHour(DateTime from, int targetHour) {
    if (targetHour < 0 || targetHour >= kHoursPerDay) throw std::invalid_argument("Hour must be between 0 and 23.");
    const DateTime today = from.Date().AddHours(targetHour);
    // Once today's hour has come, tomorrow's is used: at 15:00 with a target of 14 the result is
    // 23 hours, or 82800 seconds.
    return ((from < today ? today : today.AddDays(1)) - from).TotalSeconds();
}

double GetSecondsTillDayOfWeek(DayOfWeek dayOfWeek, DateTime now) {
    return (GetStartTimeOfNextWeekDay(now, dayOfWeek) - now).TotalSeconds();
}

double GetSecondsTillEndDayOfWeek(DayOfWeek dayOfWeek, DateTime now) {
    // The extra day leads to the midnight that closes the wanted day. From Wednesday to Friday is
    // 2 days, so the target is Saturday 00:00; on the day itself it is the coming midnight.
    return (now.Date().AddDays(DaysBetween(now.DayOfWeek(), dayOfWeek) + 1) - now).TotalSeconds();
}

DateTime GetStartTimeOfNextWeekDay(DateTime date, DayOfWeek day) {
    const int days = DaysBetween(date.DayOfWeek(), day);
    // The same weekday means a week ahead, never today. This keeps the countdown above zero: on
    // Monday at 10:00 the next Monday is 568800 seconds away.
    return date.Date().AddDays(days == 0 ? kDaysPerWeek : days);
}

DateTime GetEndTimeOfNextWeekDay(DateTime date, DayOfWeek day) {
    return GetStartTimeOfNextWeekDay(date, day).AddDays(1);
}

DateTime GetStartTimeOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

DateTime GetEndTimeOfMonth(DateTime date) {
    // Stepping back from the next month's start avoids working out the length of the month.
    return GetStartTimeOfMonth(date).AddMonths(1).AddMilliseconds(-1);
}

int GetCurrentWeekNumber(DateTime date) {
    // A week has four days in the year exactly when its Thursday is in the year.
    constexpr int kMondayToThursday = 3;
    const int thursday = date.DayOfYear() - DaysBetween(DayOfWeek::Monday, date.DayOfWeek()) + kMondayToThursday;
    // Sunday 1 January 2023 gives 1 - 6 + 3 = -2, so its week belongs to the year before. Going
    // back by the day of the year lands on 31 December 2022, whose Thursday is day 363, and (363 -
    // 1) / 7 + 1 is week 52.
    if (thursday < 1) return GetCurrentWeekNumber(date.AddDays(-date.DayOfYear()));
    return (thursday - 1) / kDaysPerWeek + 1;
}

StepsPassed CalcStepsPassed(int totalSeconds, int intervalSeconds) {
    // Also keeps an interval of 0 from reaching the division. Otherwise 125 seconds at an interval
    // of 60 gives 2 steps and a rest of 5.
    if (totalSeconds < 1 || intervalSeconds < 1) return {0, intervalSeconds};
    return {totalSeconds / intervalSeconds, totalSeconds % intervalSeconds};
}

int CalcSecondsPassed(DateTime fromDate, DateTime toDate, std::span<const DayOfWeek> includeDays,
                      std::span<const int> includeHours) {
    TimeSpan sum;
    for (DateTime at = fromDate; at < toDate;) {
        // Each step ends at the next full hour or at `toDate`, so one piece lies within a single
        // day and hour and one test decides for all of it. From 10:15:30 the first piece ends at
        // 11:00:00.
        const DateTime end = std::min(at + TimeSpan(1, -at.Minute(), -at.Second()), toDate);
        if (std::ranges::count(includeDays, at.DayOfWeek()) > 0 && std::ranges::count(includeHours, at.Hour()) > 0) {
            sum += end - at;
        }
        at = end;
    }
    return Engine::SaturateCast(sum.TotalSeconds());
}

std::vector<DayOfWeek> GetRandomDayOfWeeks() {
    using enum DayOfWeek;
    const int count = Engine::Random::Range(2, kDaysPerWeek + 1);
    return DrawDistinct<DayOfWeek>({Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday}, count);
}

std::vector<int> GetRandomHours(int count) {
    std::vector<int> hours(kHoursPerDay);
    std::iota(hours.begin(), hours.end(), 0);
    return DrawDistinct(std::move(hours), count);
}

bool TryParse(std::string_view timeString, DateTime& output, DateTime fallback) {
    auto parsed = DateTime::Parse(timeString);
    for (const std::string_view pattern : {"dd-MM-yyyy", "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy"}) {
        // The first pattern that fits wins, and later ones are not tried. Dashes mean day first
        // and slashes month first.
        if (!parsed) parsed = DateTime::ParseExact(timeString, pattern);
    }
    if (!parsed && !timeString.empty()) {
        Engine::Log::Error("String was not recognized as a valid DateTime {}", timeString);
    }
    output = parsed.value_or(fallback);
    return parsed.has_value();
}

void LogCulture() {
    constexpr std::pair<std::string_view, std::string_view> kPatterns[] = {
        {"ShortDatePattern", "dd-MM-yyyy"},
        {"LongTimePattern", "HH:mm:ss"},
        {"ShortTimePattern", "HH:mm"},
        {"SortableDateTimePattern", "yyyy'-'MM'-'dd'T'HH':'mm':'ss"},
        {"UniversalSortableDateTimePattern", "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"},
    };
    // Reads the engine's clock directly, so an answer from the time service does not affect this
    // log.
    const DateTime now = Engine::Clock::Now();
    const Engine::DeviceFacts& device = Engine::Device::Facts();
    std::string text = fmt::format("[{}-{}]\n Now: \t {}", device.language, device.country, now.ToString());
    for (const auto& [label, pattern] : kPatterns) {
        text += fmt::format("\n {}: \t {} \t {}", label, pattern, now.ToString(pattern));
    }
    Engine::Log::Info(text);
}

}  // namespace Quendel::TimeHelper
