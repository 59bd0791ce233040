/*
 * Refresh sets the whole look from the current state with no animation; the on and off contents
 * come first, so they switch even without a knob.
 */
#include "framework/ui/toggles/custom_toggle_slider.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

namespace Quendel {

void CustomToggleSlider::Refresh() {
    if (enableOnOffContent) {
        SetAllActive(onObjects, IsOn());
        SetAllActive(offObjects, !IsOn());
    }
    if (!toggleTransform) return;
    toggleTransform->SetAnchoredPosition(IsOn() ? onPosition : offPosition);
    auto* knob = toggleTransform->Get<Engine::Image>();
    if (enableOnOffColor && knob != nullptr) knob->SetColor(IsOn() ? onColor : offColor);
}

}  // namespace Quendel
