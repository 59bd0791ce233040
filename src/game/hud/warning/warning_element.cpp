/*
 * Brings one warning in and out. Both ways in call Refresh before the node is activated, so old
 * contents are not seen, and end by awaiting AfterShowingAsync, which derived classes override.
 */
#include "game/hud/warning/warning_element.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace Game {

void WarningElement::OnCreate() {
    _initialScale = GetNode().LocalScale();
}

Engine::Task<> WarningElement::AfterShowingAsync() {
    co_return;
}

Engine::Task<> WarningElement::AppearStatic() {
    Refresh();
    // The scale may still be zero from an earlier DisappearTween, which would leave the element
    // active but invisible.
    GetNode().SetLocalScale(_initialScale);
    GetNode().SetActive(true);
    co_await AfterShowingAsync();
}

Engine::Task<> WarningElement::AppearTween() {
    Refresh();
    GetNode().SetActive(true);
    co_await Engine::Tweens::Scale(GetNode(), _initialScale, TweenDuration())
        .From(Engine::Vec3(0))
        .SetEase(Engine::Ease::InSine);
    co_await AfterShowingAsync();
}

Engine::Task<> WarningElement::DisappearTween() {
    co_await Engine::Tweens::Scale(GetNode(), 0.0f, TweenDuration())
        .From(Engine::Vec3(1))
        .SetEase(Engine::Ease::InSine);
    GetNode().SetActive(false);
}

}  // namespace Game
