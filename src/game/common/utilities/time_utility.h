// The short texts that countdowns show.
#pragma once

#include <cstdint>
#include <string>

namespace Game {

enum class TimeFormatType : int32_t {
    AutoDetect,
    AutoDetectHideLongDays,
    AutoDetectNoWarning,
    Hhmmss,
    Ddhhmmss,
    Short,
    Mmss,
    DdHh
};

namespace TimeUtility {

struct DurationText {
    std::string text;
    // The time is about to run out.
    bool warning = false;
};

// `duration` is in seconds. Mmss drops whole hours.
DurationText FormatTimeDuration(int64_t duration, TimeFormatType formatType, int hoursWarning);
// Here AutoDetect also drops the hours when there are none, and the other two automatic styles give plain seconds.
std::string FormatTimeDuration(int64_t duration, TimeFormatType formatType);

}  // namespace TimeUtility
}  // namespace Game
