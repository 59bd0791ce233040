/*
 * Writes a time to a label, either counted towards an end on the clock or polled from a function
 * in each frame. Both kinds run as flows under the token of one cancel source, which Initialize
 * renews and Dispose cancels, so one Dispose ends them together. Text for either passes through
 * Show, which formats and colours it.
 */
#include "game/hud/widgets/time_remain_element.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/task/wait.h"
#include "game/data/time/time_manager.h"

namespace Game {
namespace {

constexpr float kTick = 1;
constexpr float kAlreadyOverDelay = 0.1f;

// The cast drops the fraction: 59.8 seconds left count as 59.
int64_t WholeSecondsUntil(int64_t end) {
    return int64_t((TimeManager::ConverToDateTime(end) - TimeManager::Now()).TotalSeconds());
}

}  // namespace

void TimeRemainElement::Initialize() {
    // A repeated call must not renew the source, as running flows hold its token. Dispose clears
    // the flag, so the next call does renew it.
    if (_hasInitialized) return;
    _hasInitialized = true;
    _timeRemainCancellationTokenSource.Renew();
}

void TimeRemainElement::Dispose() {
    _hasInitialized = false;
    _timeRemainCancellationTokenSource.Cancel();
}

void TimeRemainElement::SetTimeRemain(int64_t endTimeInSeconds, TimeFormatType formatType, bool relativeToNow,
                                      Callback onFinishTimeRemain) {
    const int64_t end = endTimeInSeconds + (relativeToNow ? TimeManager::NowInSeconds() : 0);
    const int64_t remain = WholeSecondsUntil(end);
    Show(remain, formatType);
    // With less than one whole second left there is no countdown, and the callback follows after a
    // tenth of a second.
    StartFlow(remain >= 1 ? StartCountdown(end, formatType, std::move(onFinishTimeRemain))
                          : FinishAfter(kAlreadyOverDelay, std::move(onFinishTimeRemain)),
              _timeRemainCancellationTokenSource.Token());
}

void TimeRemainElement::FollowTimeRemain(std::function<int64_t()> secondsLeft, TimeFormatType formatType) {
    StartFlow(Follow(std::move(secondsLeft), formatType), _timeRemainCancellationTokenSource.Token());
}

Engine::Task<> TimeRemainElement::Follow(std::function<int64_t()> secondsLeft, TimeFormatType formatType) {
    // Empty at first, so the first pass writes even a zero; later passes write only when the count
    // differs.
    for (std::optional<int64_t> shown;; co_await Engine::NextFrame()) {
        const int64_t left = std::max<int64_t>(0, secondsLeft());
        if (shown == left) continue;
        shown = left;
        Show(left, formatType);
    }
}

std::string TimeRemainElement::GetTextRemain(int64_t timeRemain, TimeFormatType formatType) const {
    auto [text, warning] = TimeUtility::FormatTimeDuration(timeRemain, formatType, WARNING_HOURS);
    // The colour tag goes on first, so a format string receives the time already coloured.
    if (_look.changeColorOnTimeAlmostRunOut) text = Engine::Format("<color={0}>{1}</color>", ColorFor(warning), text);
    return _look.formatKeyString ? Engine::Format(*_look.formatKeyString, text, _look.textTitleColor) : text;
}

Engine::Task<> TimeRemainElement::StartCountdown(int64_t end, TimeFormatType formatType, Callback onFinish) {
    // Each pass reads the clock again instead of subtracting a tick, so late wake-ups do not add
    // up.
    while (TimeManager::NowInSeconds() < end) {
        co_await Engine::DelayUnscaled(kTick);
        Show(WholeSecondsUntil(end), formatType);
    }
    // Zero stays on the label for one more tick before the callback runs.
    Show(0, formatType);
    co_await FinishAfter(kTick, std::move(onFinish));
}

Engine::Task<> TimeRemainElement::FinishAfter(float seconds, Callback onFinish) {
    co_await Engine::DelayUnscaled(seconds);
    if (onFinish) onFinish();
}

void TimeRemainElement::Show(int64_t timeRemain, TimeFormatType formatType) {
    if (_timeRemainText) _timeRemainText->SetText(GetTextRemain(timeRemain, formatType));
}

std::string TimeRemainElement::ColorFor(bool warning) const {
    if (!_look.useCustomColor) return warning ? DEFAULT_WARNING_COLOR_HEX : DEFAULT_NORMAL_COLOR_HEX;
    const std::string& custom = warning ? _look.warningColorHex : _look.normalColorHex;
    if (!custom.empty()) return custom;
    return warning ? "red" : "green";
}

}  // namespace Game
