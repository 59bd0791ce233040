/*
 * Chooses between polling the clock until the end time and a short fixed delay, and runs the
 * choice as a flow under the shared cancel token.
 */
#include "game/data/time/time_counter.h"

#include <utility>

#include "engine/task/task.h"
#include "game/data/time/time_manager.h"

namespace Game {
namespace {

constexpr float kPollSeconds = 1;
constexpr float kAlreadyOverSeconds = 0.1f;

}  // namespace

void TimeCounter::Tick(int64_t endTimeInSeconds, std::function<void()> onFinishTimeRemain) {
    // Measured with fractions: an end 0.9 seconds away takes the short delay.
    const double remaining = (TimeManager::ConverToDateTime(endTimeInSeconds) - TimeManager::Now()).TotalSeconds();
    StartFlow(remaining >= kPollSeconds ? StartCountdown(endTimeInSeconds, std::move(onFinishTimeRemain))
                                        : FinishAfter(kAlreadyOverSeconds, std::move(onFinishTimeRemain)),
              _timeRemainCancellationTokenSource.Token());
}

Engine::Task<> TimeCounter::StartCountdown(int64_t endTimeInSeconds, std::function<void()> onFinish) {
    // Reads the clock anew on each pass instead of adding up delays, so late wake-ups do not
    // accumulate. With the end at 100 and a start at 98.5, it leaves the loop at 100.5 and calls
    // back at 101.5.
    while (TimeManager::NowInSeconds() < endTimeInSeconds) {
        co_await Engine::DelayUnscaled(kPollSeconds);
    }
    co_await FinishAfter(kPollSeconds, std::move(onFinish));
}

Engine::Task<> TimeCounter::FinishAfter(float seconds, std::function<void()> onFinish) {
    co_await Engine::DelayUnscaled(seconds);
    if (onFinish) onFinish();
}

}  // namespace Game
