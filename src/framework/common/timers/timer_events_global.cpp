/*
 * Creates the persistent timer host on first use and, in the update, empties a queue of actions
 * that is kept apart from the host, so queueing does not touch the component.
 */
#include "framework/common/timers/timer_events_global.h"

#include "engine/core/immortal.h"
#include "engine/scene/node.h"
#include "framework/common/timers/action_queue.h"

namespace Quendel {
namespace {

struct ExecutionQueue : ActionQueue {};

}  // namespace

TimerEventsGlobal& TimerEventsGlobal::Instance() {
    static Engine::Ref<TimerEventsGlobal> instance;
    if (!instance) {
        instance = Engine::Node::Create("TimerEventsGlobal").Add<TimerEventsGlobal>();
        instance->GetNode().MakePersistent();
    }
    return *instance;
}

void TimerEventsGlobal::Enqueue(std::function<void()> action) {
    Engine::Immortal<ExecutionQueue>().Push(std::move(action));
}

void TimerEventsGlobal::OnUpdate() {
    // The loop runs until the queue is empty, so an action queued by a running action is run in
    // this same drain.
    while (const auto action = Engine::Immortal<ExecutionQueue>().Pop()) {
        (*action)();
    }
}

}  // namespace Quendel
