/*
 * Press and Release go through ScaleTo and Reset sets the scale directly, but all three first kill
 * whatever runs under the control's id, so no two of these tweens write the same scale.
 */
#include "framework/ui/press_feedback.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/audio/ui_sfx_triggered_event.h"
#include "framework/common/events/event_dispatcher.h"

namespace Quendel::PressFeedback {

using namespace Engine;

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.125f;
constexpr float kReleaseSeconds = 0.1f;

Tween ScaleTo(const Component& control, Vec3 scale, float seconds) {
    Tweens::Kill(IdOf(control));
    // Unscaled time keeps the bounce at full speed while game time is slowed or paused.
    return Tweens::Scale(control.GetNode(), scale, seconds).Unscaled().SetId(IdOf(control));
}

}  // namespace

TweenId IdOf(const Component& control) {
    return {&control, "bounce"};
}

// The target comes from the resting scale, not the current one, so quick presses do not add up: 1
// gives 0.9 each time.
void Press(const Component& control, Vec3 restingScale) {
    ScaleTo(control, restingScale * kPressedScale, kPressSeconds).SetEase(Ease::InOutBack);
}

void Release(const Component& control, Vec3 restingScale) {
    ScaleTo(control, restingScale, kReleaseSeconds);
}

void Reset(const Component& control, Vec3 restingScale) {
    Tweens::Kill(IdOf(control));
    control.GetNode().SetLocalScale(restingScale);
}

void PlaySound(const std::string& name) {
    if (!name.empty()) EventDispatcher::Raise(UISfxTriggeredEvent(name));
}

}  // namespace Quendel::PressFeedback
