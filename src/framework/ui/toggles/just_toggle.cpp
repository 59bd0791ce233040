/*
 * Shows the toggle's state either at once through Refresh or over time through RefreshByTween,
 * with ShowChange choosing by `tweenTime`. Both rest on Blend, which mixes the off and on values
 * of sizes, positions and colours. An animated change locks the group, runs one tween, then
 * unlocks the group and calls Refresh to settle the final look. `m_isOn2` keeps a repeated call
 * for the same state from starting the animation again.
 */
#include "framework/ui/toggles/just_toggle.h"

#include <cmath>
#include <utility>

#include "engine/tween/tweens.h"
#include "framework/ui/press_feedback.h"

namespace Quendel {

using namespace Engine;

namespace {

// A sprite fades to this, is swapped, and fades back.
constexpr float kSwapAlpha = 0.3f;

}  // namespace

void JustToggle::OnCreate() {
    const Vec2 scale = GetNode().LocalScale();
    // A node found at scale 0 gets 1 instead, or each bounce would return it to nothing.
    m_initialScale = {scale != Vec2(0) ? scale : Vec2(1), 1};
}

void JustToggle::OnEnable() {
    ResetScale();
    m_isOn2 = IsOn();
    SoundingToggle::OnEnable();
}

void JustToggle::OnStart() {
    // Null for a plain toggle group, in which case the highlight and the locking are skipped.
    m_customToggleGroup = dynamic_cast<CustomToggleGroup*>(Group());
    m_isOn2 = IsOn();
    if (IsOn() && m_customToggleGroup) m_customToggleGroup->SetTarget(GetNode(), 0);
}

void JustToggle::OnDisable() {
    SoundingToggle::OnDisable();
    // A bounce cut short by switching off must not leave the node at an in-between scale.
    ResetScale();
}

void JustToggle::ResetScale() {
    if (scaleBounceEffect) PressFeedback::Reset(*this, m_initialScale);
}

void JustToggle::SetIsOn(bool on) {
    Toggle::SetIsOn(on);
    // RefreshByTween has already brought `m_isOn2` up to date, while Refresh leaves it alone. So
    // the event is raised here only when no animation has dealt with the change.
    if (std::exchange(m_isOn2, on) != on) onValueChanged.Raise(on);
}

void JustToggle::OnPointerDown(const PointerEvent& event) {
    Toggle::OnPointerDown(event);
    if (scaleBounceEffect && !isLocked) PressFeedback::Press(*this, m_initialScale);
}

void JustToggle::OnPointerUp(const PointerEvent& event) {
    Toggle::OnPointerUp(event);
    if (scaleBounceEffect && !isLocked) PressFeedback::Release(*this, m_initialScale);
}

void JustToggle::OnPointerClick(const PointerEvent& event) {
    if (!isLocked) return SoundingToggle::OnPointerClick(event);
    // Called through a copy, so the handler may replace `onClickOnLock` while it runs.
    if (const auto action = onClickOnLock) action();
}

void JustToggle::ShowChange() {
    tweenTime > 0 ? RefreshByTween() : Refresh();
}

void JustToggle::Refresh() {
    SwitchContents();
    Blend(IsOn() ? 1 : 0);
    for (const auto& [target, on, off] : spriteTransitions) {
        if (target) target->SetSprite(IsOn() ? on : off);
    }
    if (IsOn() && m_customToggleGroup) m_customToggleGroup->SetTarget(GetNode(), tweenTime);
}

void JustToggle::RefreshByTween() {
    const bool on = IsOn();
    if (std::exchange(m_isOn2, on) == on) return;
    SwitchContents();
    // With nothing to blend, the contents have already switched and the group need not be locked.
    if (HasTransitions()) {
        if (m_customToggleGroup) m_customToggleGroup->SetToggleInteractable(false);
        const TweenId id{this, "look"};
        const auto step = [this, on](float progress) {
            // Progress runs from 0 to 1 either way, so it is turned round when switching off: at
            // 0.25 the share of the on look is 0.75.
            Blend(on ? progress : 1 - progress);
            CrossFadeSprites(on, progress);
        };
        Tweens::Kill(id);
        Tweens::Float(*this, 0, 1, tweenTime, step).SetEase(Ease::OutCubic).Unscaled().SetId(id).OnComplete([this] {
            if (m_customToggleGroup) m_customToggleGroup->SetToggleInteractable(true);
            // Reads the state anew, so the look ends on the state that holds now.
            Refresh();
        });
    }
    if (m_customToggleGroup) m_customToggleGroup->SetTarget(GetNode(), tweenTime);
}

void JustToggle::SwitchContents() {
    SetAllActive(contentsActive, IsOn());
    SetAllActive(contentsInactive, !IsOn());
}

bool JustToggle::HasTransitions() const {
    return enableSizeSwitch || !sizeTransitions.empty() || !positionTransitions.empty() || !colorTransitions.empty() ||
           !spriteTransitions.empty();
}

void JustToggle::Blend(float share) {
    if (enableSizeSwitch) {
        const Vec2 size = Lerp(sizeInactive, sizeActive, share);
        if (auto* element = GetNode().Get<LayoutElement>()) {
            element->minSize = size;
        } else {
            GetNode().SetSizeDelta(size);
        }
    }
    for (const auto& [target, on, off, element] : sizeTransitions) {
        if (element) element->minSize = Lerp(off, on, share);
        if (target) target->SetSizeDelta(Lerp(off, on, share));
    }
    for (const auto& [target, on, off] : positionTransitions) {
        if (target) target->SetAnchoredPosition(Lerp(off, on, share));
    }
    for (const auto& [target, on, off] : colorTransitions) {
        if (target) target->SetColor(Lerp(off, on, share));
    }
}

void JustToggle::CrossFadeSprites(bool toOn, float progress) {
    // The old sprite shows for the first half and the new one from 0.5 on. Switching off, 0.3
    // still shows the on sprite and 0.7 the off sprite.
    const bool showsOn = (progress >= 0.5f) == toOn;
    for (const auto& [target, on, off] : spriteTransitions) {
        if (!target) continue;
        target->SetSprite(showsOn ? on : off);
        // Full at both ends and lowest at the swap: progress 0.25 gives 0.65, and 0.5 gives 0.3.
        target->SetAlpha(Lerp(kSwapAlpha, 1.0f, std::abs(2 * progress - 1)));
    }
}

}  // namespace Quendel
