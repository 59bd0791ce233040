/*
 * Moves the highlight to a target, either by a tween or by following it for a short while, and
 * locks or unlocks the group's toggles. Both kinds of movement write through MoveHighlight, so
 * SetTarget ends the previous one before it starts another.
 */
#include "framework/ui/toggles/custom_toggle_group.h"

#include "engine/core/time.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/toggle.h"

namespace Quendel {

using namespace Engine;

namespace {

constexpr float kSettleSeconds = 0.2f;

}  // namespace

void CustomToggleGroup::SetTarget(Node& pTarget, float pTweenDuration) {
    if (!dynamicBackground) return;
    const TweenId id{this, "highlight"};
    Tweens::Kill(id);
    _following.Stop();
    if (pTweenDuration <= 0) {
        // Without a tween the target is followed for a while, as a layout may still move or resize
        // it after this call.
        _following = StartFlow(FollowWhileLayoutSettles(pTarget));
        return;
    }
    const auto step = [this, target = Ref(pTarget), position = dynamicBackground->AnchoredPosition(),
                       size = dynamicBackground->SizeDelta()](float t) {
        // The start is captured once but the target is read at every step, so the highlight still
        // arrives if the target moves meanwhile.
        if (target) MoveHighlight(Lerp(position, target->AnchoredPosition(), t), Lerp(size, target->SizeDelta(), t));
    };
    Tweens::Float(*this, 0, 1, pTweenDuration, step).SetEase(Ease::OutCubic).SetId(id);
}

Task<> CustomToggleGroup::FollowWhileLayoutSettles(Ref<Node> target) {
    for (float remaining = kSettleSeconds; remaining > 0 && target; remaining -= Time::Delta()) {
        MoveHighlight(target->AnchoredPosition(), target->SizeDelta());
        co_await NextFrame();
    }
}

void CustomToggleGroup::MoveHighlight(Vec2 position, Vec2 size) {
    if (!dynamicBackground) return;
    const Vec2 own = dynamicBackground->SizeDelta();
    dynamicBackground->SetAnchoredPosition(position);
    dynamicBackground->SetSizeDelta({resizeX ? size.x : own.x, resizeY ? size.y : own.y});
}

// A toggle that is switched off meanwhile leaves the group, so those that were locked are remembered.
void CustomToggleGroup::SetToggleInteractable(bool value) {
    // Starts from the toggles locked earlier and adds the present members once each. If A and B
    // are locked and A then leaves the group, unlocking still reaches A.
    std::vector<Ref<Toggle>> toggles = std::exchange(_locked, {});
    for (const Ref<Toggle>& member : Toggles()) {
        if (std::ranges::find(toggles, member) == toggles.end()) toggles.push_back(member);
    }
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle) toggle->SetInteractable(value);
    }
    if (!value) _locked = std::move(toggles);
}

}  // namespace Quendel
