/*
 * Runs the online reward's countdowns and begins its next cycle.
 */
#include "game/liveops/rewards/reward_data.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "framework/data/store/j_object_binding.h"
#include "game/config/constants.h"
#include "game/data/data_events.h"

template class Quendel::JObjectRecord<Game::RewardData>;

namespace Game {

void RewardData::OnlineReward::Reset() {
    *this = {};
    // Must follow the wipe, which clears the countdowns too.
    SetCountdown(Constants::ONLINE_RW_COUNTDOWN);
}

void RewardData::UpdateOnlineRw(int elapsedSeconds) {
    bool ranOut = false;
    for (int& seconds : onlineRw.countdowns) {
        if (seconds > 0) {
            seconds = Engine::SaturatingSub(seconds, elapsedSeconds);
            // Only a countdown that was still running counts, so one already at 0 raises no
            // further events.
            ranOut |= seconds <= 0;
        }
        seconds = std::max(seconds, 0);
    }
    // Also true for a new record, whose countdowns are all 0: its first cycle starts here without
    // an event.
    if (onlineRw.Countdown() == 0) onlineRw.Reset();
    if (ranOut) DispatchEvent(OnlineRewardChangedEvent{});
}

}  // namespace Game
