// The outermost task of a started flow. Private to the engine's task code.
#pragma once

#include <utility>

#include "engine/task/task.h"

namespace Engine::Detail {

struct FlowState {
    explicit FlowState(Task<> started) : task(std::move(started)) { task._promise->flow = this; }

    // The member is emptied first, as the frames' destructors may look at this flow again.
    void Stop() { const Task<> stopped = std::move(task); }

    Task<> task;
};

}  // namespace Engine::Detail
