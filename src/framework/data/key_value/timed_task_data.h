// A countdown that runs on across restarts. Each stage records when it happened, by the boot clock and by UTC, and
// how much time was left; the next load works out how long the game was closed, and goes on or reports the finish.
#pragma once

#include <functional>
#include <memory>

#include "framework/common/timers/countdown_event.h"
#include "framework/data/key_value/data_group.h"
#include "framework/data/key_value/date_time_data.h"
#include "framework/data/key_value/scalar_data.h"

namespace Quendel::Data::KeyValue {

class TimedTaskData final : public DataGroup {
public:
    explicit TimedTaskData(int32_t pId);

    bool IsRunning() const { return m_duration->Value() > 0; }
    // 0 until a countdown runs in this run.
    float RemainSeconds() const { return m_countdownEvent ? m_countdownEvent->RemainSeconds() : 0; }

    // Nothing for 0 or less. A countdown of this run that is still going is dropped.
    void Start(float duration);
    // The finish callback then runs once more, at the next tick of the timer host.
    void Stop();
    // Throws std::logic_error while a stored countdown waits for PostLoad.
    void AddSeconds(float pValue);
    // Receives how far the countdown overshot: positive from a live countdown, 0 or negative from a load.
    void SetOnFinished(std::function<void(float)> pAction) { m_onFinished = std::move(pAction); }

    bool Stage() override;
    void PostLoad() override;

private:
    void Finish(float passSeconds, const std::shared_ptr<CountdownEvent>& countdown);
    void Stamp();

    std::shared_ptr<LongData> m_secondSinceBoot;
    std::shared_ptr<DateTimeData> m_dateTime;
    std::shared_ptr<FloatData> m_duration;
    std::shared_ptr<CountdownEvent> m_countdownEvent;
    std::function<void(float)> m_onFinished;
};

}  // namespace Quendel::Data::KeyValue
