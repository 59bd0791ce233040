// How long a competition lasts and how far it has run, as analytics want it.
#pragma once

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/data/time/time_constant.h"
#include "game/liveops/event_clock_data.h"

namespace Game {

struct EventProgress {
    int minutes = 0;
    // The fraction that has passed.
    float progress = 0;

    static EventProgress Of(const EventClockData& window, float secondsLeft) {
        const auto length = float(Engine::SaturatingSub(window.endAt, window.startAt));
        return {Engine::RoundToInt(length / TimeConstant::SECOND_OF_MINUTE),
                (length - secondsLeft) / std::max(length, 1.0f)};
    }
};

}  // namespace Game
