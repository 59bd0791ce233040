// Small helpers for dates and durations.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

namespace Game::TimeExtension {

// Unix milliseconds. A date does not know its zone, so say whether it is UTC or local.
int64_t TimeInMilliseconds(Engine::DateTime time, bool isUtc);
// "01:05", "62:05"
std::string ConvertSecondsToMinutesAndSeconds(int64_t seconds);
// The same time of day, one to seven days later.
Engine::DateTime Next(Engine::DateTime from, Engine::DayOfWeek dayOfWeek);

}  // namespace Game::TimeExtension
