/*
 * Adds to the engine's button an active flag of its own. SetEnable and SetInactiveStateAction both
 * work out the engine's enabled state from that flag and the stored action, and a press then goes
 * by the flag either to the base class or to the action. The press effects start from the scale
 * that OnCreate records, and the bubble effect ends on it.
 */
#include "framework/ui/buttons/just_button.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/ui/press_feedback.h"

namespace Quendel {

using namespace Engine;

namespace {

// One loop of the bubble effect, split into scalings of 0.24 and 0.36 seconds.
constexpr float kBubbleSeconds = 0.6f;

}  // namespace

Image* JustButton::Img() {
    if (!m_img) m_img = dynamic_cast<Image*>(TargetGraphic());
    return m_img.Get();
}

void JustButton::OnCreate() {
    m_initialScale = GetNode().LocalScale();
}

void JustButton::OnEnable() {
    if (scaleBounceEffect) ResetScale();
    CheckPerfectRatio();
}

void JustButton::OnDisable() {
    Button::OnDisable();
    if (scaleBounceEffect) ResetScale();
}

void JustButton::ResetScale() {
    // Zero means that OnCreate has not recorded a scale yet, and resetting to it would make the
    // button vanish.
    if (m_initialScale != Vec3(0)) PressFeedback::Reset(*this, m_initialScale);
}

void JustButton::CheckPerfectRatio() {
    if (!m_img || m_img->Type() != ImageType::Sliced || perfectRatio == PerfectRatio::None) return;
    const Sprite sprite = m_img->GetSprite();
    if (!sprite || sprite == m_perfectSprite) return;
    const Axis axis = perfectRatio == PerfectRatio::Width ? kHorizontal : kVertical;
    const Graphic* target = TargetGraphic() != nullptr ? TargetGraphic() : m_img.Get();
    const float size = target->GetNode().SizeDelta()[axis];
    const float native = sprite.Size()[axis];
    // A sprite 100 high on a button 50 high gives 2, which halves its borders. A size of 0, or one
    // no smaller than the sprite, gives 1.
    m_img->SetPixelsPerUnitMultiplier(size > 0 && size < native ? native / size : 1);
    m_perfectSprite = sprite;
}

void JustButton::SetEnable(bool pValue) {
    m_active = pValue;
    // An inactive button with an action stays enabled, so that a press can still reach it.
    SetEnabled(m_active || m_inactionStateAction);
    if (imgOnOffSwap) {
        if (m_img) m_img->SetSprite(m_active ? imgOn : imgOff);
        return;
    }
    if (!m_active) ResetScale();
    // Activation clears the grey even if greyscaleEffect has been switched off since, so the
    // button cannot stay grey.
    if (Img() != nullptr && (m_active || greyscaleEffect)) Img()->SetGrey(m_active ? 0 : 1);
}

void JustButton::SetInactiveStateAction(std::function<void()> pAction) {
    m_inactionStateAction = std::move(pAction);
    SetEnabled(m_active || m_inactionStateAction);
}

void JustButton::OnPointerDown(const PointerEvent& event) {
    if (m_active) {
        Button::OnPointerDown(event);
        PressFeedback::PlaySound(clickSfx);
    } else if (const auto action = m_inactionStateAction) {
        // This is a copy of the stored function, so the action may replace itself through
        // SetInactiveStateAction while it runs.
        action();
        auto* animator = GetNode().Get<Animator>();
        if (animator != nullptr && animator->IsEnabled()) animator->SetTrigger("Pressed");
    }
    // The handlers above may have disabled the button, and a press effect begun after OnDisable
    // would undo its reset.
    if (scaleBounceEffect && IsActiveAndEnabled()) PressFeedback::Press(*this, m_initialScale);
}

void JustButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (scaleBounceEffect) PressFeedback::Release(*this, m_initialScale);
}

void JustButton::OnPointerClick(const PointerEvent& event) {
    // Needed because an inactive button with an action is still enabled.
    if (m_active) Button::OnPointerClick(event);
}

// A duration of 2 rounds to 3 loops, made even as 4, so it lasts 2.4 seconds. The shortest pulse
// has 2 loops.
void JustButton::PlayBubbleEffect(float duration) {
    // An even number of loops ends where it began.
    const int loops = std::max(2, RoundToInt(duration / kBubbleSeconds));
    const TweenId id = PressFeedback::IdOf(*this);
    Tweens::Kill(id);
    Sequence(*this)
        .Append(Tweens::Scale(GetNode(), 0.9f, 0.4f * kBubbleSeconds))
        .Append(Tweens::Scale(GetNode(), 1.1f, 0.6f * kBubbleSeconds))
        .SetEase(Ease::OutSine)
        .SetLoops(SaturatingAdd(loops, loops % 2), LoopType::Yoyo)
        .SetId(id)
        .OnComplete([this] { GetNode().SetLocalScale(m_initialScale); });
}

}  // namespace Quendel
