/*
 * Runs the clock of an effect that hides itself. Play sets the lifetime and enables the component
 * only if the effect is to hide; the update then counts up to that lifetime and ends the effect
 * through the subclass's Clear and Stop.
 */
#include "framework/common/vfx/fx_component.h"

#include "engine/core/time.h"

namespace Quendel {

void FX_Component::OnStart() {
    Initialize();
}

void FX_Component::Initialize() {
    if (initialized) return;
    // Set before Validate, so that a call to EnsureInitialized from inside it does not start a
    // second validation.
    initialized = true;
    Validate();
}

float FX_Component::GetLifeTime() {
    return lifeTime;
}

void FX_Component::Play(bool p_pAutoDeactivate, float p_pCustomLifeTime) {
    m_elapsedTime = 0;
    if (p_pCustomLifeTime <= 0) p_pCustomLifeTime = GetLifeTime();
    m_autoDeactivate = p_pAutoDeactivate;
    m_customLifeTime = p_pCustomLifeTime;
    SetEnabled(p_pAutoDeactivate);
}

void FX_Component::SetSortingOrder(int p_pValue) {
    EnsureInitialized();
    for (const Engine::Ref<Engine::Drawable>& renderer : renderers) {
        if (renderer) renderer->SetSortingOrder(p_pValue);
    }
}

void FX_Component::OnUpdate() {
    if (!m_autoDeactivate || m_customLifeTime <= 0) {
        SetEnabled(false);
        return;
    }
    m_elapsedTime += Engine::Time::Delta();
    if (m_elapsedTime < m_customLifeTime) return;
    // Switching the node on again without a new play does not end it a second time.
    m_autoDeactivate = false;
    Clear();
    Stop();
    // The callback runs while the node is still active, and the node is hidden last.
    if (onHidden) onHidden();
    GetNode().SetActive(false);
}

}  // namespace Quendel
