#include "framework/data/key_value/timed_task_data.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "framework/common/q_native.h"
#include "framework/common/timers/timer_events_global.h"
#include "framework/data/time/time_helper.h"

namespace Quendel::Data::KeyValue {
namespace {

using Engine::DateTime;

DateTime UtcNow() {
    return TimeHelper::GetServerTimeUtc().value_or(Engine::Clock::UtcNow());
}

int64_t SecondsBetween(DateTime later, DateTime earlier) {
    return (later - earlier).Ticks() / Engine::TimeSpan::kTicksPerSecond;
}

}  // namespace

TimedTaskData::TimedTaskData(int32_t pId)
    : DataGroup(pId),
      m_secondSinceBoot(AddData(std::make_shared<LongData>(0, 0))),
      m_dateTime(AddData(std::make_shared<DateTimeData>(1))),
      m_duration(AddData(std::make_shared<FloatData>(2, 0.0f))) {}

void TimedTaskData::Stamp() {
    m_secondSinceBoot->SetValue(QNative::getSecondsSinceBoot());
    m_dateTime->Set(UtcNow());
}

void TimedTaskData::Start(float duration) {
    if (duration <= 0) return;
    m_duration->SetValue(duration);
    Stamp();
    auto& host = TimerEventsGlobal::Instance();
    // Left registered, an earlier countdown would end this one when it runs out.
    if (m_countdownEvent) host.RemoveCountdownEvent(m_countdownEvent);
    auto countdown = std::make_shared<CountdownEvent>(0);
    countdown->waitTime = duration;
    countdown->unscaledTime = true;
    countdown->onTimeOut = Engine::WhileAlive(
        this, [this, weak = std::weak_ptr(countdown)](float overshoot) { Finish(overshoot, weak.lock()); });
    m_countdownEvent = host.WaitForSeconds(countdown);
}

void TimedTaskData::Stop() {
    m_duration->SetValue(0);
    m_secondSinceBoot->SetValue(0);
    m_dateTime->Set(0);
    if (m_countdownEvent) m_countdownEvent->Stop();
}

void TimedTaskData::AddSeconds(float pValue) {
    if (!IsRunning()) return;
    if (!m_countdownEvent) throw std::logic_error("The countdown " + m_Key + " has not been loaded yet");
    m_countdownEvent->waitTime += pValue;
    // The time left goes with the moment it was read at, so that a save of the three as they stand adds up.
    Stamp();
    m_duration->SetValue(m_countdownEvent->RemainSeconds());
}

void TimedTaskData::Finish(float passSeconds, const std::shared_ptr<CountdownEvent>& countdown) {
    if (m_onFinished) m_onFinished(passSeconds);
    // The callback may have started a new countdown, which this one must not end.
    if (countdown == m_countdownEvent) Stop();
}

bool TimedTaskData::Stage() {
    if (m_countdownEvent) {
        Stamp();
        m_duration->SetValue(m_countdownEvent->RemainSeconds());
    }
    return DataGroup::Stage();
}

void TimedTaskData::PostLoad() {
    DataGroup::PostLoad();
    if (m_duration->Value() <= 0) return;

    int64_t elapsed = 0;
    if (const auto server = TimeHelper::GetServerTimeUtc()) {
        elapsed = SecondsBetween(*server, m_dateTime->Get());
    } else if (const int64_t sinceBoot = QNative::getSecondsSinceBoot() - m_secondSinceBoot->Value(); sinceBoot > 0) {
        elapsed = sinceBoot;
    } else {
        // The device was restarted, and its boot clock began again.
        elapsed = SecondsBetween(Engine::Clock::UtcNow(), m_dateTime->Get());
    }

    // A clock set back gives no time back: what was left is the most there can be.
    const float rest = m_duration->Value() - static_cast<float>(std::max<int64_t>(elapsed, 0));
    if (rest > 0) {
        Start(rest);
        return;
    }
    const auto before = m_countdownEvent;
    if (m_onFinished) m_onFinished(rest);
    if (m_countdownEvent == before) Stop();
}

}  // namespace Quendel::Data::KeyValue
