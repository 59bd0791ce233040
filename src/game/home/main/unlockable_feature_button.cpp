/*
 * Shows or hides a feature button by its switch and the player's level, where reaching the unlock
 * level exactly is enough.
 */
#include "game/home/main/unlockable_feature_button.h"

#include "game/home/main/feature_settings.h"

namespace Game {

bool UnlockableFeatureButton::CheckUnlockStatus() {
    const bool unlocked = IsEnabled() && FeatureSettings::CurrentLevel() >= UnlockLevel();
    GetNode().SetActive(unlocked);
    return unlocked;
}

}  // namespace Game
