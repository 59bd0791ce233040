/*
 * Converts between a tick count and calendar fields through the day arithmetic of std::chrono. The
 * ticks are the only stored state: fields are worked out from them on demand. The constructor from
 * fields throws on an impossible date, whereas FromTicks, and with it addition, clamps to the
 * supported range.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/core/numbers.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr int64_t TicksAt(chrono::year_month_day date) {
    return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

constexpr int64_t kUnixEpochTicks = TicksAt(chrono::year(1970) / 1 / 1);
// One tick before year 10000 begins, so the whole of year 9999 is in range.
constexpr int64_t kMaxTicks = TicksAt(chrono::year(kLastYear + 1) / 1 / 1) - 1;

chrono::sys_days DayAt(int64_t ticks) {
    // The division drops the time of day. It rounds towards zero, which is right only because
    // stored ticks are never negative.
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

void Require(int value, int min, int max) {
    if (value < min || value > max) throw std::out_of_range("There is no such date or time.");
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // DaysInMonth checks the year and the month before the day is compared with its result.
    Require(day, 1, DaysInMonth(year, month));
    Require(hour, 0, 23);
    Require(minute, 0, 59);
    Require(second, 0, 59);
    Require(millisecond, 0, 999);
    _ticks = TicksAt(chrono::year(year) / month / day) + TimeSpan(hour, minute, second).Ticks() +
             millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(kUnixEpochTicks);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    time._ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

bool DateTime::IsLeapYear(int year) {
    return chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    Require(year, 1, kLastYear);
    Require(month, 1, 12);
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int64_t DateTime::ToUnixSeconds() const {
    // Half a second before 1970 gives -1, where plain division would give 0.
    return FloorDiv(_ticks - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDiv(_ticks - kUnixEpochTicks, TimeSpan::kTicksPerMillisecond);
}

int DateTime::Year() const {
    return int{chrono::year_month_day(DayAt(_ticks)).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayAt(_ticks)).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayAt(_ticks)).day()});
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so the enumerators must keep their order.
    return static_cast<Engine::DayOfWeek>(chrono::weekday(DayAt(_ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, so year 1 starts at index 12. 31 January 2024 plus one month is
    // 2024 * 12 + 1 = 24289: year 2024, remainder 1, so February, and day 31 becomes 29.
    const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
    if (index < 12) return MinValue();
    if (index / 12 > kLastYear) return MaxValue();
    const auto year = static_cast<int>(index / 12);
    const auto month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    // Going through months turns 29 February into 28 February when the new year is not a leap
    // year.
    return AddMonths(SaturatingMul(years, 12));
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks());
}

}  // namespace Engine
