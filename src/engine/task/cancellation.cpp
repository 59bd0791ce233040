#include "engine/task/cancellation.h"

#include "engine/task/flow_state.h"

namespace Engine {

struct Detail::CancelState {
    bool cancelled = false;
    std::vector<Flow> flows;
};

bool Flow::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->task.IsDone();
}

void Flow::Stop() const {
    if (const auto state = _state.lock()) state->Stop();
}

Wait Flow::operator co_await() const {
    return When([flow = *this] { return !flow.IsRunning(); });
}

Flow FlowList::Adopt(Task<> task) {
    if (task.IsDone()) return {};
    // Finished flows are swept out only when the list would otherwise grow.
    if (_flows.size() == _flows.capacity()) {
        std::erase_if(_flows, [](const auto& flow) { return flow->task.IsDone(); });
        _flows.reserve(_flows.size() * 2);
    }
    return Flow(_flows.emplace_back(std::make_shared<Detail::FlowState>(std::move(task))));
}

void FlowList::StopAll() {
    for (const auto& flow : std::exchange(_flows, {})) {
        flow->Stop();
    }
}

bool CancelToken::IsSet() const {
    return _state->cancelled;
}

void CancelToken::Bind(const Flow& flow) const {
    if (!_state) return;
    if (_state->cancelled) return flow.Stop();
    auto& flows = _state->flows;
    if (flows.size() == flows.capacity()) {
        std::erase_if(flows, [](const Flow& bound) { return !bound.IsRunning(); });
        flows.reserve(flows.size() * 2);
    }
    flows.push_back(flow);
}

CancelSource::CancelSource() : _state(std::make_shared<Detail::CancelState>()) {}

void CancelSource::Cancel() {
    _state->cancelled = true;
    for (const Flow& flow : std::exchange(_state->flows, {})) {
        flow.Stop();
    }
}

CancelToken CancelSource::Renew() {
    Cancel();
    _state = std::make_shared<Detail::CancelState>();
    return Token();
}

}  // namespace Engine
