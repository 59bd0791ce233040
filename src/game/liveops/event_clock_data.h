// A saved window of time with a running clock, which is not saved. Its times are local seconds (see time_helper.h).
#pragma once

#include <boost/describe.hpp>

namespace Game {

class EventClockData {
public:
    int startAt = 0;
    // The first second outside the window.
    int endAt = 0;

    virtual ~EventClockData() = default;

    bool Contains(int timestamp) const { return startAt <= timestamp && timestamp < endAt; }

    // Starts the clock at that time.
    void SetStartTimestamp(int nowTimestamp);
    // Moves the clock on. True when the step reaches the window's start or end.
    virtual bool UpdateTime(float elapsedTime);

    // Seconds to go; 0 outside the window, and until the clock is started.
    float GetEndCountdown() const;
    // Seconds to go; 0 once the window has opened, and until the clock is started.
    float GetStartCountdown() const;

private:
    bool IsStarted() const { return m_startTimestamp != 0; }
    double Clock() const { return m_startTimestamp + m_elapsedTime; }

    int m_startTimestamp = 0;
    double m_elapsedTime = 0;
};
BOOST_DESCRIBE_STRUCT(EventClockData, (), (startAt, endAt))

}  // namespace Game
