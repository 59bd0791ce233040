// A length of time, counted in ticks of 100 nanoseconds. Sums stop at the ends of the range and never overflow.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);

    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span._ticks = ticks;
        return span;
    }
    // To the nearest tick.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return _ticks; }

    // The parts, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

    // The pattern takes d, h, m, s and f, repeated for more digits, and writes no sign. With no pattern the form is
    // [-][d.]hh:mm:ss[.fffffff].
    std::string ToString(std::string_view pattern = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace Engine
