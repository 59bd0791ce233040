/*
 * Runs the progress bar and the ready state of a chest button, leaving the rewards to subclasses.
 * They set m_value and m_maxValue and call UpdateLabel, which turns the pair into a fraction for
 * SetFillAmount. A rising fill is animated and swaps the waiting and ready groups on completion,
 * while a falling one applies at once.
 */
#include "game/home/main/chest_button.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shine_effect.h"
#include "framework/ui/bars/progress_bar.h"
#include "framework/ui/panel_controller.h"

namespace Game {

void ChestButton::OnStart() {
    OnStartButton();
}

void ChestButton::OnStartButton() {
    // While this check fails, the tap stays unhooked and the progress is not read.
    if (!CheckUnlockStatus()) return;
    m_btnShowPopup->onClick.Add(this, &ChestButton::BtnShowPopup_Pressed);
    EnableVFX(false, false);
    Refresh(true);
}

Engine::Ref<Quendel::PanelController> ChestButton::Open() {
    BtnShowPopup_Pressed();
    return m_popupRewardChest;
}

void ChestButton::EnableVFX(bool pActive, bool loop) {
    if (!m_effect) return;
    m_effect->SetEnabled(pActive);
    m_effect->wrapMode = loop ? Engine::ShineEffect::WrapMode::Loop : Engine::ShineEffect::WrapMode::Once;
    if (pActive) m_effect->Restart();
}

void ChestButton::SetFillAmount(float fillAmount) {
    if (!m_progressBar) return;
    Quendel::ProgressBar& bar = *m_progressBar;
    const float current = bar.FillAmount();
    const auto showGroups = [this](float fill) {
        if (m_readyGroup) m_readyGroup->SetActive(fill >= 1);
        if (m_waitingGroup) m_waitingGroup->SetActive(fill < 1);
    };
    // A fill still on its way would end where it was going, after this one: a chest claimed while its bar rose
    // would read as ready again once the rise was over.
    const Engine::TweenId id(this, "fill");
    // Read before Kill ends the tween. It sends a target equal to the current fill into the
    // instant branch, so the groups are still set.
    const bool wasFilling = Engine::Tweens::IsTweening(id);
    Engine::Tweens::Kill(id);
    if (current < fillAmount) {
        EnableVFX(true, fillAmount >= 1);
        // The duration equals the distance, with a floor: 0.2 to 0.8 takes 0.6, and 0.95 to 1
        // takes 0.1.
        Engine::Tweens::Float(*this, current, fillAmount, std::max(fillAmount - current, 0.1f),
                              [this](float fill) { m_progressBar->SetFillAmount(fill); })
            .SetEase(Engine::Ease::OutSine)
            .SetId(id)
            .OnComplete([this, fillAmount, showGroups] {
                if (m_notif) m_notif->SetActive(fillAmount >= 1);
                showGroups(fillAmount);
            });
    } else if (current > fillAmount || fillAmount == 0 || wasFilling) {
        EnableVFX(false, false);
        bar.SetFillAmount(fillAmount);
        showGroups(fillAmount);
    }
    if (m_notif) m_notif->SetActive(bar.FillAmount() >= 1);
}

void ChestButton::UpdateLabel() {
    if (m_txtLabel) m_txtLabel->SetText(Engine::Format("{0}/{1}", m_value, m_maxValue));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    SetFillAmount(m_maxValue > 0 ? float(m_value) / float(m_maxValue) : 0);
}

}  // namespace Game
