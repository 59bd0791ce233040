// Counters and flags that the scenes hand to one another during a run. Nothing here is saved.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/config/ids.h"
#include "game/config/records/reward_config.h"

namespace Game {

class TransitionedData {
public:
    // The level being played; cleared by ResetAtStartLevel.
    int StarsEarnedInCurrentLevel = 0;
    int GoldenItemsEarnedInCurrentLevel = 0;
    int AmountBoosterUsedInLevel = 0;
    // Continues, and box slots opened by an ad.
    int AmountAddBoxOrRetryUsedInLevel = 0;
    // Rescue boxes still owed after a booster.
    int SpawnRescueBoxCount = 0;
    bool HasWatchedRewardAdsBetweenStartEndLevel = false;
    bool HasUsedBoosterBetweenStartEndLevel = false;

    // Gains that the home screen has yet to show; cleared by ResetAtEndMenu.
    int CoinsEarnedInLastPlaySession = 0;
    int StarsEarnedInLastPlaySession = 0;
    int PiggyCoinsEarnedInLastLevel = 0;
    bool HasWonLastLevel = false;
    // Goods of payments that arrived while no screen was up to show them, as at start: the next screen shows them.
    std::vector<RewardConfig> PurchasesToShow;

    // Since the offer popups last showed.
    int NumberOfTimesReturnedToMainMenu = 0;
    bool ShowNewSessionPopups = false;
    // The loading curtain waits for this before it opens.
    bool IsSceneReady = false;
    bool IsAutoPlayActive = false;
    // The installation's id with the analytics service.
    std::string CurrentFirebaseId;
    // The power-ups chosen for the next level. No reset clears them.
    std::map<IDs::PowerUp, bool> PowerUpActiveStatus;

    void ResetAtStartLevel();
    void ResetAtEndMenu();
    void ResetWhenShowIAPPopups() { NumberOfTimesReturnedToMainMenu = 0; }

    bool IsPowerUpActive(IDs::PowerUp powerUp) { return PowerUpActiveStatus[powerUp]; }
    void SetPowerUpActive(IDs::PowerUp powerUp, bool isActive) { PowerUpActiveStatus[powerUp] = isActive; }
};

}  // namespace Game
