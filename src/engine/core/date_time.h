// A date and time of day in no particular zone: ticks of 100 nanoseconds since the start of year 1. Sums stop at the
// years 1 and 9999. For the present moment and for zones, see clock.h.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/time_span.h"

namespace Engine {

enum class DayOfWeek : int32_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
BOOST_DESCRIBE_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

class DateTime {
public:
    // The earliest moment.
    constexpr DateTime() = default;
    // Throws std::out_of_range when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(int64_t seconds);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    // Rounded down.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Engine::DayOfWeek DayOfWeek() const;
    // From 1.
    int DayOfYear() const;
    // The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

    DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan::FromTicks(ticks); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Patterns take yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, f to fffffff and tt, with English
    // names. Anything else, text in single quotes and a character after a backslash stand for themselves. With no
    // pattern the form is "dd-MM-yyyy HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;
    // The whole text must match. Parts that the pattern lacks are those of the earliest moment.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    // Reads ISO 8601 ("2026-03-07", "2026-03-07T12:00:00Z"; an offset is taken off) or the form that ToString gives.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace Engine
