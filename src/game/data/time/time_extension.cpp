/*
 * Converts dates and durations by plain arithmetic, without state.
 */
#include "game/data/time/time_extension.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "framework/data/time/time_helper.h"
#include "game/data/time/time_constant.h"

namespace Game::TimeExtension {

int64_t TimeInMilliseconds(Engine::DateTime time, bool isUtc) {
    // Unix time counts from a UTC date, so a local time is converted first.
    return (isUtc ? time : Engine::Clock::ToUtc(time)).ToUnixMilliseconds();
}

std::string ConvertSecondsToMinutesAndSeconds(int64_t seconds) {
    using TimeConstant::SECOND_OF_MINUTE;
    // Minutes do not roll over into hours: 3725 seconds give 62 and 5.
    return Engine::Format("{0:00}:{1:00}", seconds / SECOND_OF_MINUTE, seconds % SECOND_OF_MINUTE);
}

Engine::DateTime Next(Engine::DateTime from, Engine::DayOfWeek dayOfWeek) {
    // The start of the day drops the time of day, so it is added back.
    return Quendel::TimeHelper::GetStartTimeOfNextWeekDay(from, dayOfWeek) + from.TimeOfDay();
}

}  // namespace Game::TimeExtension
