// A coroutine on the frame loop. Calling one runs it at once, up to its first wait; the Task then owns it.
//
// Either await the task or hand it to an owner with StartFlow or StartRoutine: a dropped Task ends its coroutine. So
// when a flow ends, everything it was awaiting ends with it, and no token needs passing down.
//
// Coroutines are member or free functions that take their arguments by value, never capturing lambdas. A member
// coroutine of an Object is not resumed after that object is destroyed; whoever awaits it gets FlowCancelled.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/task/promise.h"
#include "engine/task/wait.h"

namespace Engine {

// Ends a flow without being logged as a failure.
class FlowCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "the flow was cancelled"; }
};

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    // A Task<> that is already done.
    Task() = default;
    explicit Task(promise_type* promise) : _promise(promise) {}
    Task(Task&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_promise, other._promise);
        return *this;
    }
    // A failure that nobody awaited is logged here.
    ~Task() {
        if (_promise != nullptr) _promise->Release();
    }

    bool IsDone() const { return _promise == nullptr || _promise->done; }

    // Takes the result of a task that is done, or throws its failure.
    T Result() {
        if (_promise != nullptr) _promise->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if (_promise == nullptr) throw FlowCancelled();
            return std::move(_promise->value.value());
        }
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().Await(*_promise);
    }
    T await_resume() { return Result(); }

private:
    friend struct Detail::FlowState;

    promise_type* _promise = nullptr;
};

// Waits for all of them: tasks, flows or tweens, which are already under way side by side.
template <class Awaitable>
Task<> WhenAll(std::vector<Awaitable> all) {
    for (auto& one : all) {
        co_await one;
    }
}

template <class First, class Second, class... Rest>
Task<> WhenAll(First first, Second second, Rest... rest) {
    co_await first;
    co_await second;
    (static_cast<void>(co_await rest), ...);
}

// Drops a task's result, so that it can be started as a flow.
template <class T>
Task<> IgnoreResult(Task<T> task) {
    co_await task;
}

}  // namespace Engine
