// The analytics events of the running level. Each reads the level, the time and the progress for itself.
#pragma once

namespace Game {
struct DifficultConfig;
}

namespace Game::LevelAnalytics {

void Started();
void ItemMoved(int wholePercent);
void TierChanged(const DifficultConfig& tier, int wholePercent);
void Revived();
void Ended(bool isWin, int playSeconds);

}  // namespace Game::LevelAnalytics
