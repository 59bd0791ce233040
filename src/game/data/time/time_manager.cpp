/*
 * Reads the UTC clock and converts it to and from seconds since a fixed origin, and remembers the
 * moment of first use to measure elapsed time.
 */
#include "game/data/time/time_manager.h"

#include "engine/core/clock.h"
#include "engine/core/immortal.h"

namespace Game {
namespace {

// A Monday, so whole weeks counted from here begin on Mondays.
Engine::DateTime Origin() {
    return {1970, 1, 5};
}

}  // namespace

Engine::DateTime TimeManager::Now() {
    // Fixes the start before the clock is read, so the elapsed time is right whichever operand of
    // its subtraction is evaluated first.
    StartUpTime();
    return Engine::Clock::UtcNow();
}

int64_t TimeManager::NowInSeconds() {
    return (Now() - Origin()).Ticks() / Engine::TimeSpan::kTicksPerSecond;
}

Engine::DateTime TimeManager::ConverToDateTime(int64_t secondsFromOriginTime) {
    // Shifts by the four days between the origins: 0 becomes 5 January 1970.
    return Engine::DateTime::FromUnixSeconds(secondsFromOriginTime) + (Origin() - Engine::DateTime::UnixEpoch());
}

double TimeManager::TotalElapsedTimeSinceStartUp() {
    return (Now() - StartUpTime()).TotalSeconds();
}

Engine::DateTime TimeManager::StartUpTime() {
    struct FirstUse {
        Engine::DateTime time = Engine::Clock::UtcNow();
    };
    return Engine::Immortal<FirstUse>().time;
}

void TimeManager::OnCreate() {
    PersistentMonoSingleton::OnCreate();
    StartUpTime();
}

}  // namespace Game
