// The present moment as the competitions and the offers count it: on the local wall clock, in whole seconds.
#pragma once

#include "framework/data/time/time_helper.h"

namespace Game::LocalTime {

inline int Timestamp() {
    return Quendel::TimeHelper::GetNowTimestamp(false);
}

inline Engine::DateTime Now() {
    return Engine::DateTime::FromUnixSeconds(Timestamp());
}

}  // namespace Game::LocalTime
