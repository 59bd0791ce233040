#include "framework/common/start_up.h"

#include "framework/common/config/configuration.h"
#include "framework/common/timers/timer_events_global.h"

namespace Quendel {

void StartUp() {
    Configuration::RunOnGameStart();
    // Other threads queue work for this host, and cannot make it themselves.
    TimerEventsGlobal::Instance();
}

}  // namespace Quendel
