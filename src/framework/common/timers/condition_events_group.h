// The condition events of one timer host.
#pragma once

#include <memory>
#include <utility>

#include "framework/common/timers/condition_event.h"
#include "framework/common/timers/pending_list.h"

namespace Quendel {

class ConditionEventsGroup {
public:
    // An anonymous event may be registered more than once.
    void Register(std::shared_ptr<ConditionEvent> condition) { _conditions.PutById(std::move(condition)); }
    void UnRegister(int32_t id) { _conditions.RemoveById(id); }
    void UnRegister(const std::shared_ptr<ConditionEvent>& condition) { _conditions.RemoveFirst(condition); }
    bool IsEmpty() const { return _conditions.IsEmpty(); }
    void Clear() { _conditions.Clear(); }

    void Tick();

private:
    PendingList<ConditionEvent> _conditions;
};

}  // namespace Quendel
