/*
 * Turns the player's level into progress along the current chest stretch and claims a chest that
 * is due. Refresh recomputes the progress from local data, while AddValue moves it by a step
 * without reading that data.
 */
#include "game/home/main/level_chest_button.h"

#include <algorithm>

#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/feature_settings.h"
#include "game/home/panel_home.h"
#include "game/liveops/rewards/reward_model.h"

namespace Game {

int LevelChestButton::UnlockLevel() const {
    return FeatureSettings::Operations().levelChests.unlockLevel;
}

void LevelChestButton::Refresh(bool isBeforeFXTween) {
    const ChestStretch stretch = DataManager::Local().RewardModel().GetCurrentLevelChests();
    if (stretch.goal == 0) {
        SetFillAmount(0);
        return;
    }
    m_maxValue = stretch.goal - stretch.start;
    // Counts the levels finished within the stretch: at level 13, with start 10 and goal 20, it is
    // 13 - 1 - 10 = 2 of 10.
    int value = DataManager::Local().RealCurrentLevel() - 1 - stretch.start;
    // The fly-in of the menu's start-up adds the level just won.
    if (isBeforeFXTween && DataManager::Transitioned().HasWonLastLevel) value -= 1;
    m_value = std::clamp(value, 0, m_maxValue);
    UpdateLabel();
}

void LevelChestButton::AddValue(int pValue) {
    m_value += pValue;
    // A step past the goal is not shown; the progress is read again from the data.
    if (m_value > m_maxValue) {
        Refresh(false);
    } else {
        UpdateLabel();
    }
}

void LevelChestButton::BtnShowPopup_Pressed() {
    PanelHome* panels = HomeUIRoot::PanelHome();
    if (panels == nullptr) return;
    RewardModel& rewards = DataManager::Local().RewardModel();
    if (!rewards.CheckLevelChestAvailable()) {
        panels->ShowPopupLevelChestInfo();
        return;
    }
    if (const auto claimed = rewards.ClaimLevelChest()) {
        m_popupRewardChest = panels->ShowPopupChestReward(1, *claimed);
    }
    Refresh(false);
}

}  // namespace Game
