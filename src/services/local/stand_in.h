// The base of the services that need no account and no network. It makes them answer as a real one would, never inside
// the call, and lets a test make them slow, failing or offline.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/task/task.h"

namespace Services {

struct Conditions {
    // In real time. Even with none, an answer waits for a later frame.
    float delaySeconds = 0;
    bool failing = false;
    bool offline = false;
    // What it reports through a callback, it reports twice: an ad's reward, a payment.
    bool doubleAnswers = false;
};

class StandIn : public Engine::Object {
public:
    Conditions conditions;

protected:
    // Also when the device itself has no connection.
    bool IsOffline() const;
    // For the requests that a real service would send over the network.
    bool CanReachServer() const { return !conditions.failing && !IsOffline(); }

    // Await this before answering.
    Engine::Wait Latency() const;
    // The same for a service that answers through callbacks.
    void AnswerLater(std::function<void()> answer);

private:
    Engine::Task<> Answer(std::function<void()> answer);
};

}  // namespace Services
