/*
 * Formats durations in seconds as text and decides whether to warn that little time is left. The
 * public functions deal with special styles and with durations of zero or less, and pass the rest
 * to RunningText. That function splits the duration into units and resolves the automatic styles
 * by calling itself once with a fixed one.
 */
#include "game/common/utilities/time_utility.h"

#include <fmt/core.h>

namespace Game::TimeUtility {
namespace {

using enum TimeFormatType;

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

std::string ZeroText(TimeFormatType style) {
    switch (style) {
        case Hhmmss: return "00:00:00";
        case Short: return "0m 0s";
        case Mmss: return "00:00";
        case DdHh: return "0d 0h";
        default: return "0d:00:00:00";
    }
}

std::string RunningText(int64_t duration, TimeFormatType style) {
    const int64_t seconds = duration % kMinute;
    // The remainder of the hour in whole minutes: 3725 leaves 125, which gives 2.
    const int64_t minutes = duration % kHour / kMinute;
    const int64_t hours = duration % kDay / kHour;
    switch (style) {
        // Hours are not wrapped at a day, so 90000 gives 25:00:00.
        case Hhmmss: return fmt::format("{:02}:{:02}:{:02}", duration / kHour, minutes, seconds);
        case Ddhhmmss: return fmt::format("{}d {:02}:{:02}:{:02}", duration / kDay, hours, minutes, seconds);
        case Mmss: return fmt::format("{:02}:{:02}", minutes, seconds);
        case DdHh: return fmt::format("{}d {:02}h", duration / kDay, hours);
        case Short:
            if (duration < kMinute) return fmt::format("{}s", seconds);
            return seconds == 0 ? fmt::format("{}m", duration / kMinute)
                                : fmt::format("{}m {}s", duration / kMinute, seconds);
        default:
            if (duration < kDay) return RunningText(duration, Hhmmss);
            // From one day on: 90000 gives "1d 01h" when long days are hidden and "1d 01:00:00"
            // otherwise.
            return RunningText(duration, style == AutoDetectHideLongDays ? DdHh : Ddhhmmss);
    }
}

}  // namespace

DurationText FormatTimeDuration(int64_t duration, TimeFormatType formatType, int hoursWarning) {
    // The range test depends on the order of the enumerators; a value outside it comes out as a
    // plain number.
    if (formatType < AutoDetect || formatType > DdHh) return {std::to_string(duration), false};
    // Nothing left counts as a warning in every accepted style, even those that are silent while
    // time is running.
    if (duration <= 0) return {ZeroText(formatType), true};

    const bool automatic = formatType == AutoDetect || formatType == AutoDetectHideLongDays;
    const bool silent = formatType == AutoDetectNoWarning || formatType == Short || (automatic && duration >= kDay);
    return {RunningText(duration, formatType), !silent && duration <= hoursWarning * kHour};
}

std::string FormatTimeDuration(int64_t duration, TimeFormatType formatType) {
    if (formatType == AutoDetectHideLongDays || formatType == AutoDetectNoWarning) return std::to_string(duration);
    if (formatType == AutoDetect && duration <= 0) return "0d:00";
    // Under an hour the automatic style shortens to minutes and seconds, so 125 gives "02:05". The
    // warning is discarded here, so its threshold of 0 has no effect.
    return FormatTimeDuration(duration, formatType == AutoDetect && duration < kHour ? Mmss : formatType, 0).text;
}

}  // namespace Game::TimeUtility
