// A callback that a timer host calls once, when a condition turns true.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/common/timers/conditional_delegate.h"

namespace Quendel {

struct ConditionEvent {
    explicit ConditionEvent(int32_t eventId = 0) : id(eventId) {}

    void Set(const ConditionEvent& other) { *this = other; }

    // 0 is anonymous. Registering any other id replaces the pending event that has it.
    int32_t id;
    // Required.
    ConditionalDelegate triggerCondition;
    std::function<void()> onTrigger;
    // Called at every tick at which the condition does not hold.
    std::function<void()> onUpdate;
};

}  // namespace Quendel
