// The device's own clock, for countdowns on screen. Its seconds count from 5 January 1970, so they must never be mixed
// with the Unix seconds of Quendel::TimeHelper.
#pragma once

#include <cstdint>

#include "engine/core/date_time.h"
#include "framework/common/singleton/persistent_mono_singleton.h"

namespace Game {

class TimeManager final : public Quendel::PersistentMonoSingleton<TimeManager> {
public:
    // UTC.
    static Engine::DateTime Now();
    static int64_t NowInSeconds();
    static Engine::DateTime ConverToDateTime(int64_t secondsFromOriginTime);
    // Seconds since this class was first used.
    static double TotalElapsedTimeSinceStartUp();

private:
    static Engine::DateTime StartUpTime();

    void OnCreate() override;
};

}  // namespace Game
