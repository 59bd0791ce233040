// Actions handed from any thread to the one that drains the queue, first in first out.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace Quendel {

class ActionQueue {
public:
    void Push(std::function<void()> action);
    // None when the queue is empty.
    std::optional<std::function<void()>> Pop();

private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
};

}  // namespace Quendel
