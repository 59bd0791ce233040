// Handles on the work of the asset loader. Copies share one operation, whose outcome stays readable after release.
#pragma once

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/event.h"
#include "engine/task/task.h"

namespace Engine {

enum class AssetStatus { None, Succeeded, Failed };

class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// An operation whose result is of no interest, or of any type.
class AssetHandle {
public:
    struct State {
        std::string key;
        AssetStatus status = AssetStatus::None;
        float percentComplete = 0;
        std::any result;
        std::exception_ptr failure;
        Event<> completed;
        // Whether it counts among those that keep its key loaded.
        bool holdsKey = false;
        bool released = false;
    };

    // No operation: not valid, and done with no result.
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    // Started and not yet released.
    bool IsValid() const { return _state && !_state->released; }
    bool IsDone() const { return !_state || _state->status != AssetStatus::None; }
    AssetStatus Status() const { return _state ? _state->status : AssetStatus::None; }
    float PercentComplete() const { return _state ? _state->percentComplete : 0; }
    std::exception_ptr Failure() const { return _state ? _state->failure : nullptr; }

    // Runs when the operation ends, or in the next frame if it already has; never inside this call.
    void OnCompleted(std::function<void()> callback) const;

    // Resumes when the operation has ended, well or badly; at once if it already has.
    Wait Ended() const;
    // The same, but raises the failure.
    Task<> operator co_await() const { return Awaited(*this); }

    // For the loader.
    State* GetState() const { return _state.get(); }
    bool operator==(const AssetHandle&) const = default;

private:
    static Task<> Awaited(AssetHandle operation);

    std::shared_ptr<State> _state;
};

template <class T>
class AssetOperation : public AssetHandle {
public:
    AssetOperation() = default;
    // Views an operation as one with this result.
    explicit AssetOperation(AssetHandle handle) : AssetHandle(std::move(handle)) {}

    // Empty until it has succeeded, and when the result is of another type.
    T Result() const {
        const T* result = GetState() ? std::any_cast<T>(&GetState()->result) : nullptr;
        return result ? *result : T{};
    }

    // Never fails: a failed operation gives the empty result.
    Task<T> AsTask() const { return ResultOf(*this, false); }
    // Raises the failure.
    Task<T> operator co_await() const { return ResultOf(*this, true); }

private:
    static Task<T> ResultOf(AssetOperation operation, bool raise) {
        co_await operation.Ended();
        if (raise && operation.Failure()) std::rethrow_exception(operation.Failure());
        co_return operation.Result();
    }
};

}  // namespace Engine
