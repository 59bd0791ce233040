// The things a flow can wait for. Waits are tested once a frame, in the order they began, from the next frame on
// (When, from its own).
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace Engine {

namespace Detail {
struct PromiseBase;
}

class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, Scaled, Unscaled, Until, When };

    Wait(Kind kind, double amount, std::function<bool()> condition = {});
    ~Wait();
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    bool await_ready() const;
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        Enlist(frame.promise());
    }
    void await_resume() const;

    // For the frame loop: resumes every flow whose wait is over.
    static void ResumeDue();

private:
    static constexpr size_t kUnlisted = SIZE_MAX;

    void Enlist(Detail::PromiseBase& promise);
    bool IsOver();

    Kind _kind;
    double _remaining;
    std::function<bool()> _condition;
    std::exception_ptr _failure;
    Detail::PromiseBase* _promise = nullptr;
    int64_t _startFrame = 0;
    size_t _place = kUnlisted;
};

// Frame waits go on at time scale 0.
Wait NextFrame();
Wait Frames(int count);

// Always give up the frame, even for 0 seconds.
Wait Delay(float seconds);
Wait DelayUnscaled(float seconds);

// First tested in the next frame. A condition that throws fails the waiting flow.
Wait Until(std::function<bool()> condition);
// The same, but does not give up the frame when the condition already holds, nor wait for the next one to be tested
// again: begun before the frame's waits are tested (in an update, say), it is tested with them.
Wait When(std::function<bool()> condition);

}  // namespace Engine
