// What the engine keeps for each coroutine. Private to the engine's task code; see task.h.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace Engine::Detail {

struct PromiseBase {
    std::coroutine_handle<> frame;
    PromiseBase* awaiting = nullptr;
    PromiseBase* awaitedBy = nullptr;
    FlowState* flow = nullptr;
    // The object of a member coroutine. The coroutine is never resumed once that is gone.
    Handle self;
    std::exception_ptr failure;
    bool done = false;
    bool running = false;
    bool abandoned = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        done = true;
        return {};
    }
    void unhandled_exception() { failure = std::current_exception(); }

    bool HasLostSelf() const { return self != Handle{} && !self.IsAlive(); }
    void Await(PromiseBase& child);
    // Runs this coroutine to its next wait and then, as each one finishes, those that await it.
    void Resume();
    void RethrowFailure();
    // Destroys the frame: now, or once it has come to rest if it is running.
    void Release();
};

// Destroys the frames that were released while running.
void DestroyAbandonedFrames();

template <class T>
struct ResultSlot : PromiseBase {
    std::optional<T> value;

    void return_value(T result) { value.emplace(std::move(result)); }
};

template <>
struct ResultSlot<void> : PromiseBase {
    void return_void() {}
};

template <class T>
struct Promise : ResultSlot<T> {
    Promise() = default;
    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>) {
            this->self = static_cast<const Object&>(first).GetHandle();
        }
    }

    Task<T> get_return_object() {
        this->frame = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(this);
    }
};

}  // namespace Engine::Detail
