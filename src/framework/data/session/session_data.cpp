/*
 * Does the arithmetic of the play record. At load the model takes a gap from MarkActive, restarts
 * the counters whose period has ended, and only then counts the session, since CountNewSession
 * raises every counter. Additions saturate, so a counter at its limit stays there.
 */
#include "framework/data/session/session_data.h"

#include <algorithm>
#include <utility>

#include "engine/core/app_info.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "framework/data/store/j_object_binding.h"
#include "framework/data/time/time_helper.h"

namespace Quendel {

template class JObjectRecord<SessionData>;

int SessionData::OfflineSeconds() const {
    if (lastActive < 1) return 0;
    return std::max(0, Engine::SaturatingSub(TimeHelper::GetNowTimestamp(true), lastActive));
}

CalendarGap SessionData::MarkActive(int utcNowTimestamp) {
    return {std::exchange(lastActive, utcNowTimestamp), utcNowTimestamp};
}

// `runningSessions` is 0 at load, where CountNewSession then makes it 1, and 1 when the day turns
// during play.
void SessionData::CountNewDay(int runningSessions) {
    days = Engine::SaturatingAdd(days, 1);
    daysStreak = Engine::SaturatingAdd(daysStreak, 1);
    SetSessionsDaily(runningSessions);
}

void SessionData::CountNewWeekAndMonth(const CalendarGap& gap, int runningSessions) {
    if (gap.IsNewWeek()) SetSessionsWeekly(runningSessions);
    if (gap.IsNewMonth()) SetSessionsMonthly(runningSessions);
}

void SessionData::CountNewSession(int utcNowTimestamp) {
    if (firstActive == 0) firstActive = utcNowTimestamp;
    for (int& count : sessions) {
        count = Engine::SaturatingAdd(count, 1);
    }
}

void SessionData::StampVersion() {
    const Engine::AppInfo& app = Engine::AppInfo::Current();
    updateVersion = Engine::Format("{0}.{1}", app.version, app.buildNumber);
    if (installVersion.empty()) installVersion = updateVersion;
}

void SessionData::OnAfterDeserialize() {
    // The accessors index up to kMonthly, so a shorter list is replaced by four zeros, dropping
    // the counts it had.
    if (sessions.size() < kCounterCount) sessions.assign(kCounterCount, 0);
}

}  // namespace Quendel
