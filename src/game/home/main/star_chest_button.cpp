/*
 * Counts stars towards the next star chest and, on a tap, claims the chest or explains it. Refresh
 * takes the count and the goal from the saved data, while AddValue raises just the shown count
 * until it reaches the goal.
 */
#include "game/home/main/star_chest_button.h"

#include "engine/core/format.h"
#include "game/data/data_manager.h"
#include "game/home/home_ui_root.h"
#include "game/home/main/feature_settings.h"
#include "game/home/panel_home.h"
#include "game/liveops/rewards/reward_model.h"
#include "game/tracking/tracker.h"

namespace Game {

int StarChestButton::UnlockLevel() const {
    return FeatureSettings::Operations().starChests.unlockLevel;
}

void StarChestButton::Refresh(bool isBeforeFXTween) {
    m_value = DataManager::Local().PlayerData().currentStars;
    // Leaves out the stars just earned, so that AddValue can bring them in later: 12 saved with 3
    // earned starts at 9.
    if (isBeforeFXTween) m_value -= DataManager::Transitioned().StarsEarnedInLastPlaySession;
    m_maxValue = DataManager::Local().RewardModel().GetCurrentStarChestGoal();
    UpdateLabel();
}

void StarChestButton::AddValue(int pValue) {
    m_value += pValue;
    // With a goal of 20, going from 18 to 19 only redraws the label, while reaching 20 drops the
    // running sum and rereads both count and goal.
    if (m_value >= m_maxValue) {
        Refresh(false);
    } else {
        UpdateLabel();
    }
}

void StarChestButton::BtnShowPopup_Pressed() {
    PanelHome* panels = HomeUIRoot::PanelHome();
    if (panels == nullptr) return;
    RewardModel& rewards = DataManager::Local().RewardModel();
    if (!rewards.CheckStarChestAvailable()) {
        panels->ShowPopupStarChestInfo();
        return;
    }
    if (const auto claimed = rewards.ClaimStarChest()) {
        m_popupRewardChest = panels->ShowPopupChestReward(2, *claimed);
        // The claims are counted after this claim, while m_maxValue is still the goal from before
        // it, because Refresh runs last; 3 claims and a goal of 20 are logged as "3_20".
        const int claims = int(rewards.Data().starChestsClaimed.size());
        Tracker::LogEventLiveOpsRewards(*claimed, "StarChest", "_milestone",
                                        Engine::Format("{0}_{1}", claims, m_maxValue), 0, 0, 0);
    }
    Refresh(false);
}

}  // namespace Game
