/*
 * Answers pointer events directly: down shrinks the node, up restores it, and an accepted click
 * raises the listeners before the shared vibration and sound hooks.
 */
#include "framework/ui/buttons/v_button.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Quendel {

using namespace Engine;

void VButton::OnPointerClick(const PointerEvent& /*event*/) {
    // Refused clicks do not extend the wait: with a delay of 0.5, after a click at 10.0 one at
    // 10.3 is dropped and one at 10.6 passes.
    if (Time::Unscaled() < _lastTimeClick + clickDelay) return;
    _lastTimeClick = Time::Unscaled();
    OnClick();
}

void VButton::OnClick() {
    onClick.Raise();
    if (playVibration && onButtonVibration) onButtonVibration();
    if (playSound && onButtonSound) onButtonSound();
}

void VButton::OnPointerDown(const PointerEvent& /*event*/) {
    _isScaling = scale;
    if (_isScaling) ScaleTo(MinScale);
}

void VButton::OnPointerUp(const PointerEvent& /*event*/) {
    // Goes by what the press did, so clearing `scale` during a press still restores the size.
    if (std::exchange(_isScaling, false)) ScaleTo(1);
}

void VButton::ScaleTo(float factor) {
    Tweens::Kill(GetNode());
    Tweens::Scale(GetNode(), {factor, factor, 1}, ScaleDuration);
}

}  // namespace Quendel
