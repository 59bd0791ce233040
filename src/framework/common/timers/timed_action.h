// A small timer that its owner advances by hand.
#pragma once

#include <functional>

namespace Quendel {

class TimedAction {
public:
    std::function<void()> onFinished;
    float timeTarget = 0;

    bool IsRunning() const { return _running; }
    float RemainTime() const { return timeTarget - _elapsedTime; }
    float GetElapsedTime() const { return _elapsedTime; }
    void SetElapsedTime(float seconds) { _elapsedTime = seconds; }

    // A target that is not positive ends the timer without the callback.
    void Start(float targetTime);
    void Update(float elapsedTime);
    void UpdateWithTimeScale(float elapsedTime);
    // Calls back whether or not the timer was running.
    void Finish();
    void Stop();

private:
    bool _running = false;
    float _elapsedTime = 0;
};

}  // namespace Quendel
