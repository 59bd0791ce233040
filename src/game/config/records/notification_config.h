// One reminder that the game may leave with the device, and when it is due.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

#include "engine/core/date_time.h"

namespace Game {

struct NotificationConfig {
    int32_t id = 0;
    std::string title;
    std::string body;
    // "daily", "no_active" or "event".
    std::string type;
    // The hour of the day.
    int32_t time = 0;
    Engine::DayOfWeek dayOfWeek{};
    // In days.
    int32_t delay = 0;
};
BOOST_DESCRIBE_STRUCT(NotificationConfig, (), (id, title, body, type, time, dayOfWeek, delay))

}  // namespace Game
