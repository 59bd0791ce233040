// The timer host of the active scene. Whatever is pending when the scene goes is dropped without callbacks.
#pragma once

#include "framework/common/timers/timer_events.h"

namespace Quendel {

class TimerEventsInScene final : public TimerEvents {
public:
    static TimerEventsInScene& Instance();
};

}  // namespace Quendel
