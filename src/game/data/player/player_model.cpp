/*
 * Applies the passing of time to the player's data: life regeneration, unlimited-use grants and
 * the certainty of the skill rating. OnPostLoad handles the time offline in one go, and OnUpdate
 * then takes one second off for each tick of the ticker. Lives are added through PlayerData, which
 * applies the cap, manages the countdown and raises the event.
 */
#include "game/data/player/player_model.h"

#include <algorithm>
#include <utility>

#include "engine/core/numbers.h"
#include "framework/data/time/time_helper.h"
#include "game/config/ab_test_manager.h"
#include "game/data/data_events.h"

namespace Game {

void PlayerModel::SetAvatar(int selectionIndex) {
    if (std::exchange(Data().avatar, selectionIndex) != selectionIndex) {
        DispatchEvent(AvatarChangedEvent{selectionIndex});
    }
}

void PlayerModel::SetAvatarFrame(int selectionIndex) {
    if (std::exchange(Data().avatarFrame, selectionIndex) != selectionIndex) {
        DispatchEvent(AvatarFrameChangedEvent{selectionIndex});
    }
}

void PlayerModel::OnPostLoad(int /*utcNowTimestamp*/, int offlineSeconds) {
    CatchUpLives(offlineSeconds);
    RunDownGrants(offlineSeconds);
    DynamicDifficultyManager::ApplyPlayerRatingDeviationDecay(offlineSeconds);
}

void PlayerModel::OnUpdate(float deltaTime) {
    if (!_ticker.Advance(deltaTime)) return;
    StepLives();

    // Noted before the countdown, so that the event is raised once, on the tick that uses up the
    // last old second.
    const bool hadOldGrant = data->infLiveTime > 0;
    RunDownGrants(1);
    if (hadOldGrant && data->infLiveTime == 0) {
        DispatchEvent(CurrencyChangedEvent{IDs::Currency::c_Live, data->live, data->live});
    }
}

void PlayerModel::StepLives() {
    // A countdown of 1 reaches 0 and is due; with none running, a missing life is due at once. The
    // countdown must be at 0 by the time the life is added, because SetCurrency starts a new one
    // only then.
    const bool isDue = data->liveRegenTime > 0 ? --data->liveRegenTime == 0 : data->live < Constants::MAX_LIVE;
    if (isDue) RegenerateLives(1);
}

void PlayerModel::CatchUpLives(int offlineSeconds) {
    if (data->live >= Constants::MAX_LIVE) return;
    const int overdue = Engine::SaturatingSub(offlineSeconds, data->liveRegenTime);
    if (overdue < 0) {
        // The next life is not due yet: 100 seconds offline with 300 to go leave 200.
        data->liveRegenTime = -overdue;
        return;
    }

    const int interval = ABTestManager::Instance().BalancingConfig().Value()->liveCooldownTime;
    const auto passed = Quendel::TimeHelper::CalcStepsPassed(overdue, interval);
    // The extra one is the life whose countdown was already running. With an interval of 1800 and
    // 300 to go, 4500 seconds offline are 4200 overdue: two whole intervals and that one make
    // three lives, and the remaining 600 leave 1200 to wait.
    RegenerateLives(Engine::SaturatingAdd(passed.steps, 1));
    // With nothing overdue, CalcStepsPassed calls a whole interval the rest.
    if (data->live < Constants::MAX_LIVE) data->liveRegenTime = interval - (overdue > 0 ? passed.modSeconds : 0);
}

void PlayerModel::RegenerateLives(int count) {
    data->AddCurrency(IDs::Currency::c_Live, count, "_home", "_regen");
}

void PlayerModel::RunDownGrants(int seconds) {
    for (auto& grant : data->infDurations) {
        const bool oldGrantFirst = grant.k == IDs::InfDuration::inf_Live && data->infLiveTime > 0;
        int& remaining = oldGrantFirst ? data->infLiveTime : grant.v;
        // Stops at 0, so a long time offline cannot leave a negative grant.
        remaining = std::max(0, Engine::SaturatingSub(remaining, seconds));
    }
}

}  // namespace Game
