// A main-page button that fills towards a chest. A due chest is claimed by a tap, or by the fly-in of the menu's
// start-up; otherwise a tap explains the chest.
#pragma once

#include "engine/ui/image.h"
#include "game/home/main/unlockable_feature_button.h"

namespace Engine {
class Label;
class ShineEffect;
}  // namespace Engine

namespace Quendel {
class PanelController;
class ProgressBar;
}  // namespace Quendel

namespace Game {

class ChestButton : public UnlockableFeatureButton {
public:
    // Where the fly-ins of the last level start.
    Engine::Ref<Engine::Node> m_fxPosition;
    Engine::Ref<Engine::Node> m_notif;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Label> m_txtLabel;
    Engine::Ref<Quendel::ProgressBar> m_progressBar;
    Engine::Ref<Engine::ShineEffect> m_effect;
    Engine::Ref<Engine::Node> m_waitingGroup;
    Engine::Ref<Engine::Node> m_readyGroup;

    // Claims the chest and gives the popup that shows it.
    Engine::Ref<Quendel::PanelController> Open();
    void EnableVFX(bool pActive, bool loop);
    void SetFillAmount(float fillAmount);

    virtual void Refresh(bool isBeforeFXTween) = 0;
    virtual void AddValue(int pValue) = 0;

    int Value() const { return m_value; }
    int MaxValue() const { return m_maxValue; }

protected:
    void OnStart() override;
    virtual void OnStartButton();
    virtual void BtnShowPopup_Pressed() = 0;
    void UpdateLabel();

    // The popup that showed the last claim.
    Engine::Ref<Quendel::PanelController> m_popupRewardChest;
    int m_maxValue = 0;
    int m_value = 0;
};

}  // namespace Game
