#include "engine/task/promise.h"

#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/task/flow_state.h"

namespace Engine::Detail {
namespace {

struct Abandoned {
    std::vector<PromiseBase*> promises;
};

void ReportUnobserved(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const FlowCancelled&) {
        return;
    } catch (...) {
        Log::Failure(failure, "a flow");
    }
}

// Marks a coroutine and those it awaits as never to be resumed. True when one of them is on the call stack.
bool Abandon(PromiseBase* promise) {
    bool running = false;
    for (; promise != nullptr; promise = promise->awaiting) {
        promise->abandoned = true;
        running |= promise->running;
    }
    return running;
}

}  // namespace

void PromiseBase::Await(PromiseBase& child) {
    awaiting = &child;
    child.awaitedBy = this;
    if (abandoned) Abandon(&child);
}

void PromiseBase::Resume() {
    for (PromiseBase* current = this; current != nullptr && !current->abandoned;) {
        if (current->HasLostSelf()) {
            current->failure = std::make_exception_ptr(FlowCancelled());
            current->done = true;
        } else {
            current->running = true;
            current->frame.resume();
            current->running = false;
        }
        if (!current->done || current->abandoned) return;
        if (current->flow != nullptr) return current->flow->Stop();

        current = std::exchange(current->awaitedBy, nullptr);
        if (current != nullptr) current->awaiting = nullptr;
    }
}

void PromiseBase::RethrowFailure() {
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void PromiseBase::Release() {
    flow = nullptr;
    if (awaitedBy != nullptr) std::exchange(awaitedBy, nullptr)->awaiting = nullptr;
    if (Abandon(this)) return Immortal<Abandoned>().promises.push_back(this);

    if (awaiting != nullptr) awaiting->awaitedBy = nullptr;
    if (failure) ReportUnobserved(failure);
    frame.destroy();
}

[[gnu::hot]] void DestroyAbandonedFrames() {
    for (PromiseBase* promise : std::exchange(Immortal<Abandoned>().promises, {})) {
        promise->Release();
    }
}

}  // namespace Engine::Detail
