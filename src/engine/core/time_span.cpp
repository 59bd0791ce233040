/*
 * Builds, adds and prints durations held as a 64-bit count of ticks. The From functions and the
 * constructors here go through FromUnits, which, like the operators, stops at the lowest or
 * highest count instead of wrapping. ToString lets TimePattern split the pattern and fills in each
 * field.
 */
#include "engine/core/time_span.h"

#include <limits>

#include "engine/core/numbers.h"
#include "engine/core/time_pattern.h"

namespace Engine {
namespace {

using Limits = std::numeric_limits<int64_t>;

// Whole units are scaled as integers, because a double cannot hold the ticks of a few decades exactly.
TimeSpan FromUnits(double units, int64_t ticksPerUnit) {
    const auto whole = SaturateCast<int64_t>(units);
    int64_t ticks = 0;
    // When the product does not fit, the sign of `whole` picks the end to stop at.
    if (__builtin_mul_overflow(whole, ticksPerUnit, &ticks)) {
        return TimeSpan::FromTicks(whole < 0 ? Limits::min() : Limits::max());
    }
    const double rest = (units - static_cast<double>(whole)) * static_cast<double>(ticksPerUnit);
    // Added with the saturating operator, so the rest cannot push a count near the end over it.
    return TimeSpan::FromTicks(ticks) + TimeSpan::FromTicks(SaturateCast<int64_t>(RoundHalfEven(rest)));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, kTicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, kTicksPerDay);
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    if (pattern.empty()) {
        // Only this default pattern writes a minus, since Digits drops signs. Days of -1 and hours
        // of -2 use "-d.hh:mm:ss" and print "-1.02:00:00". The pattern is never empty, so the call
        // below recurses just once.
        const std::string full = std::string(_ticks < 0 ? "-" : "") + (Days() != 0 ? "d." : "") + "hh:mm:ss";
        return ToString(_ticks % kTicksPerSecond != 0 ? full + ".fffffff" : full);
    }
    std::string text;
    for (const auto [character, count] : TimePattern::Split(pattern, "dhmsf")) {
        // Literals have a count of 0 and go to the default case, so a quoted "d" is not taken for
        // the days.
        switch (count > 0 ? character : 0) {
            case 'd': text += TimePattern::Digits(Days(), count); break;
            case 'h': text += TimePattern::Digits(Hours(), count); break;
            case 'm': text += TimePattern::Digits(Minutes(), count); break;
            case 's': text += TimePattern::Digits(Seconds(), count); break;
            case 'f': text += TimePattern::Fraction(_ticks, count); break;
            default: text += character;
        }
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only when both sides have the same sign, so the sign of `_ticks` tells which
    // end was passed.
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) sum = _ticks < 0 ? Limits::min() : Limits::max();
    return FromTicks(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t rest = 0;
    // A difference overflows only when the signs differ, so `_ticks` decides again; 0 minus the
    // lowest count gives the highest.
    if (__builtin_sub_overflow(_ticks, other._ticks, &rest)) rest = _ticks < 0 ? Limits::min() : Limits::max();
    return FromTicks(rest);
}

}  // namespace Engine
