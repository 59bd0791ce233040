/*
 * Puts a teased state between hidden and unlocked. The base check runs first and hides a locked
 * button, and from TeaseLevel on this class shows it again in grey and hooks up the toast.
 */
#include "game/home/main/teaseable_feature_button.h"

#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/grey_effect.h"
#include "game/home/main/feature_settings.h"
#include "game/kit/toast_manager.h"

namespace Game {

bool TeaseableFeatureButton::CheckUnlockStatus() {
    if (!IsEnabled()) {
        GetNode().SetActive(false);
        return false;
    }
    // This call switches the node off when locked, so the teasing part below must come after it to
    // switch the node on again.
    const bool unlocked = UnlockableFeatureButton::CheckUnlockStatus();
    if (m_lockedGroup) m_lockedGroup->SetActive(!unlocked);
    if (unlocked) {
        if (m_effect) m_effect->SetGrey(false);
        return true;
    }
    if (FeatureSettings::CurrentLevel() < TeaseLevel()) return false;
    GetNode().SetActive(true);
    if (m_effect) m_effect->SetGrey(true);
    // The check may run more than once; without the flag a second run would add the toast handler
    // again.
    if (!_teasing && m_btnShowPopup) {
        _teasing = true;
        m_btnShowPopup->onClick.Add(this, &TeaseableFeatureButton::ShowTeaseToast);
    }
    return false;
}

void TeaseableFeatureButton::ShowTeaseToast() {
    // An unlock level of 20 reads "Unlock after clearing Lv.19".
    ToastManager::Show(Engine::Format("Unlock after clearing Lv.{0}", UnlockLevel() - 1));
}

void TeaseableFeatureButton::OnDestroy() {
    _teasing = false;
}

}  // namespace Game
