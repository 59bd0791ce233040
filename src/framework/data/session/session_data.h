// How much, and on which days, the game has been played.
#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "framework/data/session/calendar_gap.h"
#include "framework/data/store/j_object_data.h"

namespace Quendel {

class SessionData final : public JObjectRecord<SessionData> {
public:
    static constexpr const char* kKey = "SessionData";

    std::vector<int> sessions = std::vector<int>(kCounterCount);
    // Local dates with any play, and how many of the latest follow one another.
    int days = 0;
    int daysStreak = 0;
    double activeTime = 0;
    // UTC seconds. Days are counted up to `lastActive`, so whoever counts them moves it on.
    int lastActive = 0;
    int firstActive = 0;
    std::string installVersion;
    std::string updateVersion;

    int SessionsTotal() const { return sessions[kTotal]; }
    int SessionsDaily() const { return sessions[kDaily]; }
    int SessionsWeekly() const { return sessions[kWeekly]; }
    int SessionsMonthly() const { return sessions[kMonthly]; }
    void SetSessionsTotal(int value) { sessions[kTotal] = value; }
    void SetSessionsDaily(int value) { sessions[kDaily] = value; }
    void SetSessionsWeekly(int value) { sessions[kWeekly] = value; }
    void SetSessionsMonthly(int value) { sessions[kMonthly] = value; }

    // Since `lastActive`; 0 for a new player, and when the clock has gone back.
    int OfflineSeconds() const;

    // Moves `lastActive` to now and gives what it passed over.
    CalendarGap MarkActive(int utcNowTimestamp);
    // The counters start again at `runningSessions`.
    void CountNewDay(int runningSessions);
    void CountNewWeekAndMonth(const CalendarGap& gap, int runningSessions);
    void CountNewSession(int utcNowTimestamp);
    void StampVersion();

    void OnAfterDeserialize();

private:
    enum Counter : size_t { kTotal, kDaily, kWeekly, kMonthly, kCounterCount };
};
BOOST_DESCRIBE_STRUCT(SessionData, (),
                      (sessions, days, daysStreak, activeTime, lastActive, firstActive, installVersion, updateVersion))

}  // namespace Quendel
