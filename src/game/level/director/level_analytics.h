// The analytics events of the running level. Each reads the level, the time and the progress for itself.
#pragma once

#include "game/tracking/records/level_records.h"

namespace Game {
struct DifficultConfig;
}

namespace Game::LevelAnalytics {

// The record with whether a rewarded ad was watched and a booster used during the level.
Feature_LEVEL_TRACK WithHelpUsed(Feature_LEVEL_TRACK record);

void Started();
void ItemMoved(int wholePercent);
void TierChanged(const DifficultConfig& tier, int wholePercent);
void Revived();
void Ended(bool isWin, int playSeconds);

}  // namespace Game::LevelAnalytics
