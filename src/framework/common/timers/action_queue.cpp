/*
 * Guards a deque with one mutex, held only while an action moves in or out, so a popped action may
 * itself call Push.
 */
#include "framework/common/timers/action_queue.h"

#include <utility>

namespace Quendel {

void ActionQueue::Push(std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(action));
}

std::optional<std::function<void()>> ActionQueue::Pop() {
    const std::scoped_lock lock(_mutex);
    if (_actions.empty()) return std::nullopt;
    auto action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

}  // namespace Quendel
