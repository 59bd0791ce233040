/*
 * Plays a sound for a change of value only when it arrives during a tap, and updates the display
 * for every change. OnPointerClick raises a mark around the base handler, and OnValueChanged uses
 * it up.
 */
#include "framework/ui/toggles/sounding_toggle.h"

#include <utility>

#include "engine/scene/node.h"
#include "framework/ui/press_feedback.h"

namespace Quendel {

using namespace Engine;

void SoundingToggle::OnEnable() {
    Toggle::OnEnable();
    onValueChanged.Add(this, &SoundingToggle::OnValueChanged);
    // Changes made while disabled reached no listener here, so the display catches up.
    Refresh();
}

void SoundingToggle::OnDisable() {
    Toggle::OnDisable();
    onValueChanged.Remove(this, &SoundingToggle::OnValueChanged);
}

void SoundingToggle::OnPointerClick(const PointerEvent& event) {
    m_clicked = true;
    Toggle::OnPointerClick(event);
    // A tap that changed nothing must not lend its sound to the next change.
    m_clicked = false;
}

void SoundingToggle::OnValueChanged(bool /*on*/) {
    // Taking the mark clears it, so a second change within the same tap stays silent.
    if (std::exchange(m_clicked, false)) PressFeedback::PlaySound(IsOn() ? sfxClip : sfxClipOff);
    ShowChange();
}

void SoundingToggle::SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(active);
    }
}

}  // namespace Quendel
