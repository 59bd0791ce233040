/*
 * Raises the stored counts once per OnStart and copies them to the public members, which stay 0
 * until then.
 */
#include "game/data/days_and_sessions_counter.h"

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"

namespace Game {
namespace {

namespace Prefs = Engine::Prefs;

constexpr std::string_view kDaysKey = "days";
constexpr std::string_view kSessionsKey = "sessions";
constexpr std::string_view kTodaySessionKey = "todaySession";
constexpr std::string_view kLastDayKey = "last_Session_Day";

int Increase(std::string_view key) {
    const int count = Engine::SaturatingAdd(Prefs::GetInt(key), 1);
    Prefs::SetInt(key, count);
    return count;
}

}  // namespace

void DaysAndSessionsCounter::OnCreate() {
    instance = this;
    GetNode().MakePersistent();
}

void DaysAndSessionsCounter::OnStart() {
    if (clearOnStart) {
        for (const std::string_view key : {kDaysKey, kSessionsKey, kLastDayKey, kTodaySessionKey}) {
            Prefs::DeleteKey(key);
        }
    }

    const std::string today = Engine::Clock::Now().Date().ToString();
    // Any other date counts as a new day, even an earlier one. On a first run "N/A" matches no
    // date, so `days` becomes 1.
    if (Prefs::GetString(kLastDayKey, "N/A") != today) {
        Increase(kDaysKey);
        Prefs::SetString(kLastDayKey, today);
        // Must come before the Increase below, so that the first session of a day is number 1.
        Prefs::SetInt(kTodaySessionKey, 0);
    }
    days = Prefs::GetInt(kDaysKey);
    sessions = Increase(kSessionsKey);
    todaySession = Increase(kTodaySessionKey);
}

}  // namespace Game
