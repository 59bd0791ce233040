// Lengths of time in seconds, and patterns for Engine::TimeSpan::ToString.
#pragma once

#include <string_view>

#include "engine/core/date_time.h"

namespace Game::TimeConstant {

inline constexpr int SECOND_OF_DAY = 86400;
inline constexpr int SECOND_OF_HOUR = 3600;
inline constexpr int SECOND_OF_MINUTE = 60;
inline constexpr int SYNC_TIME_INTERVAL = 300;

// Has fields for days and hours only: one day, two hours and thirty minutes reads 1D:02H.
inline constexpr std::string_view FORMAT_DAY_HOUR_MINUTE_SECOND = "d'D:'hh'H'";
inline constexpr std::string_view FORMAT_HOUR_MINUTE_SECOND = "hh':'mm':'ss";
// Has no field for hours, so it suits spans shorter than one hour.
inline constexpr std::string_view FORMAT_MINUTE_SECOND = "mm':'ss";

// Four days before the origin from which TimeManager counts its seconds.
inline Engine::DateTime TimeBase() {
    return Engine::DateTime::UnixEpoch();
}
inline Engine::DateTime TimeDefaultMin() {
    return {2020, 1, 1};
}

}  // namespace Game::TimeConstant
