/*
 * Clears the run's counters in two groups, so that starting a level leaves the gains still to be
 * shown untouched.
 */
#include "game/data/transitioned_data.h"

namespace Game {

void TransitionedData::ResetAtStartLevel() {
    StarsEarnedInCurrentLevel = 0;
    GoldenItemsEarnedInCurrentLevel = 0;
    AmountBoosterUsedInLevel = 0;
    AmountAddBoxOrRetryUsedInLevel = 0;
    SpawnRescueBoxCount = 0;
    HasWatchedRewardAdsBetweenStartEndLevel = false;
    HasUsedBoosterBetweenStartEndLevel = false;
}

// PurchasesToShow is not emptied here, so goods still waiting for a screen survive this reset.
void TransitionedData::ResetAtEndMenu() {
    CoinsEarnedInLastPlaySession = 0;
    StarsEarnedInLastPlaySession = 0;
    PiggyCoinsEarnedInLastLevel = 0;
    HasWonLastLevel = false;
}

}  // namespace Game
