// Ways to end flows early: a handle on one flow, a list that owns many, and tokens that reach across owners.
#pragma once

#include <memory>
#include <vector>

namespace Engine {

class Wait;
template <class T>
class Task;

namespace Detail {
struct FlowState;
struct CancelState;
}  // namespace Detail

// A started flow. Dropping the handle does not stop it.
class Flow {
public:
    Flow() = default;
    explicit Flow(std::weak_ptr<Detail::FlowState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    // Ends the flow where it waits. A flow that stops itself runs on to its next wait.
    void Stop() const;
    // Resumes when the flow is over, whether it finished, failed or was stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<Detail::FlowState> _state;
};

// Keeps flows running for as long as it lives.
class FlowList {
public:
    FlowList() = default;
    ~FlowList() { StopAll(); }
    FlowList(const FlowList&) = delete;
    FlowList& operator=(const FlowList&) = delete;

    Flow Adopt(Task<void> task);
    void StopAll();

private:
    std::vector<std::shared_ptr<Detail::FlowState>> _flows;
};

// The listening end of a CancelSource. A default token is never cancelled.
class CancelToken {
public:
    CancelToken() = default;

    // Asked of every tween in every frame, most of which have no token.
    bool IsCancelled() const { return _state && IsSet(); }
    // Stops `flow` when the token is cancelled, or now if it already is.
    void Bind(const Flow& flow) const;

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<Detail::CancelState> state) : _state(std::move(state)) {}
    bool IsSet() const;

    std::shared_ptr<Detail::CancelState> _state;
};

// Cancels its tokens on request, and when it is destroyed.
class CancelSource {
public:
    CancelSource();
    ~CancelSource() { Cancel(); }
    CancelSource(const CancelSource&) = delete;
    CancelSource& operator=(const CancelSource&) = delete;

    CancelToken Token() const { return CancelToken(_state); }
    bool IsCancelled() const { return Token().IsCancelled(); }
    void Cancel();
    // Cancels the tokens given out so far and starts afresh.
    CancelToken Renew();

private:
    std::shared_ptr<Detail::CancelState> _state;
};

}  // namespace Engine
