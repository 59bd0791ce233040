/*
 * Runs a clock from a given start and tells when it meets the edges of the window.
 */
#include "game/liveops/event_clock_data.h"

#include <algorithm>

namespace Game {

void EventClockData::SetStartTimestamp(int nowTimestamp) {
    m_startTimestamp = nowTimestamp;
    m_elapsedTime = 0;
}

bool EventClockData::UpdateTime(float elapsedTime) {
    const double before = Clock();
    m_elapsedTime += elapsedTime;
    if (!IsStarted()) return false;
    // With endAt 200, a step of 10 from 195 has 5 to go and returns true. A step that begins at
    // the end has 0 to go, so the edge is not reported twice.
    const double toEdge = (before < startAt ? startAt : endAt) - before;
    return toEdge > 0 && toEdge <= elapsedTime;
}

float EventClockData::GetEndCountdown() const {
    return IsStarted() && Clock() >= startAt ? float(std::max(0.0, endAt - Clock())) : 0;
}

float EventClockData::GetStartCountdown() const {
    return IsStarted() ? float(std::max(0.0, startAt - Clock())) : 0;
}

}  // namespace Game
