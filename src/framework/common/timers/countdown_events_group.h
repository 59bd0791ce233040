// The countdowns of one timer host.
#pragma once

#include <memory>
#include <optional>

#include "framework/common/timers/countdown_event.h"
#include "framework/common/timers/pending_list.h"

namespace Quendel {

class CountdownEventsGroup {
public:
    // An anonymous countdown that is already pending stays as it is.
    void Register(std::shared_ptr<CountdownEvent> countdown);
    void UnRegister(int32_t id) { _countdowns.RemoveById(id); }
    void UnRegister(const std::shared_ptr<CountdownEvent>& countdown) { _countdowns.RemoveFirst(countdown); }
    bool IsEmpty() const { return _countdowns.IsEmpty(); }
    void Clear();

    void Tick();
    void OnPause(bool paused);

private:
    PendingList<CountdownEvent> _countdowns;
    std::optional<double> _timeBeforePause;
};

}  // namespace Quendel
