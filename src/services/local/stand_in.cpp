#include "services/local/stand_in.h"

#include <utility>

#include "engine/core/device.h"

namespace Services {

bool StandIn::IsOffline() const {
    return conditions.offline || Engine::Device::InternetReachability() == Engine::Reachability::NotReachable;
}

Engine::Wait StandIn::Latency() const {
    return Engine::DelayUnscaled(conditions.delaySeconds);
}

void StandIn::AnswerLater(std::function<void()> answer) {
    StartFlow(Answer(std::move(answer)));
}

Engine::Task<> StandIn::Answer(std::function<void()> answer) {
    co_await Latency();
    answer();
}

}  // namespace Services
