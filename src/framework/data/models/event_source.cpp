#include "framework/data/models/event_source.h"

#include "engine/core/type_name.h"
#include "framework/common/stable_hash.h"
#include "framework/common/timers/timer_events_global.h"

namespace Quendel {

void EventSource::DeBounce(std::type_index eventType, float seconds, std::function<void()> raise) {
    // A countdown replaces the pending one with the same id.
    auto countdown = std::make_shared<CountdownEvent>(QUtil::GetStableHashCode(Engine::ShortTypeName(eventType)));
    countdown->waitTime = seconds;
    countdown->unscaledTime = true;
    countdown->onTimeOut = [raise = std::move(raise)](float /*overshoot*/) { raise(); };
    TimerEventsGlobal::Instance().WaitForSeconds(std::move(countdown));
}

}  // namespace Quendel
