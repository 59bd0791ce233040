// Calls back when the device's clock has passed an end time, whatever the time scale.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

namespace Game {

class TimeCounter : public Engine::Component {
public:
    // The end is in TimeManager seconds, and the call comes one to two seconds after it; for an end that is past, or
    // less than a second away, it comes a tenth of a second from now. Countdowns run side by side.
    void Tick(int64_t endTimeInSeconds, std::function<void()> onFinishTimeRemain);
    // Both end every countdown without its callback; later ones run as usual.
    void Cancel() { _timeRemainCancellationTokenSource.Renew(); }
    void Dispose() { Cancel(); }

private:
    Engine::Task<> StartCountdown(int64_t endTimeInSeconds, std::function<void()> onFinish);
    Engine::Task<> FinishAfter(float seconds, std::function<void()> onFinish);

    Engine::CancelSource _timeRemainCancellationTokenSource;
};

}  // namespace Game
