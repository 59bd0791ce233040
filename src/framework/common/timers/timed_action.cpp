/*
 * Counts elapsed time towards a target and calls onFinished on reaching it.
 */
#include "framework/common/timers/timed_action.h"

#include "engine/core/time.h"

namespace Quendel {

void TimedAction::Start(float targetTime) {
    // A target of zero or less stops any current run without the callback.
    _running = targetTime > 0;
    if (!_running) return;
    timeTarget = targetTime;
    _elapsedTime = 0;
}

void TimedAction::Update(float elapsedTime) {
    if (!_running) return;
    _elapsedTime += elapsedTime;
    if (_elapsedTime >= timeTarget) Finish();
}

void TimedAction::UpdateWithTimeScale(float elapsedTime) {
    Update(elapsedTime * Engine::Time::Scale());
}

void TimedAction::Finish() {
    // Cleared before the callback, so that onFinished may call Start again.
    _running = false;
    _elapsedTime = timeTarget;
    if (onFinished) onFinished();
}

void TimedAction::Stop() {
    _running = false;
    _elapsedTime = 0;
}

}  // namespace Quendel
