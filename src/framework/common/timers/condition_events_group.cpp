#include "framework/common/timers/condition_events_group.h"

namespace Quendel {

void ConditionEventsGroup::Tick() {
    _conditions.Walk([](const auto& entry) {
        const ConditionEvent& condition = *entry.event;
        const bool holds = condition.triggerCondition();
        // A copy, since the callback may give its event a new one.
        if (const auto callback = holds ? condition.onTrigger : condition.onUpdate) callback();
        return holds;
    });
}

}  // namespace Quendel
