// What both the debug console and the tools panel can do to the game. Each cheat does nothing while its target (the
// save, a running level, the level's interface) is missing.
#pragma once

#include <string>

namespace Game {

class LocalDataManager;

namespace Cheats {

// Null until the save has loaded.
LocalDataManager* LoadedData();

// Both rebuild the level, if one is running.
void GoToLevel(int level);
void StepLevel(int step);
void WinLevel();
void LoseLevel();
void CheckLevelIDs();
void SetAutoPlay(bool isOn);
void ToggleDisplayStats();
bool IsUIVisible();
void SetUIVisible(bool isVisible);

void Add500Piggy();
void Add500StarChest();
void Add5Collection();
void ResetCollection();
void AddShoppingQuest();
void LoseShoppingQuest();
void EndWaitTimeShoppingQuest();
void AddOneDay();

// The attribution service's token for this platform.
std::string AdjustToken();
void ShowPanelADVisualizer();
void ShowMaxMediationDebugger();

bool NoAds();
// Switching it on is announced like the reward; switching it off takes nothing back.
void SetNoAds(bool noAds);
int UserSegmentGroup();
void SetUserSegmentGroup(int group);

}  // namespace Cheats
}  // namespace Game
