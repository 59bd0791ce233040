#include "framework/common/components/anim_event_listener.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace Quendel {

// Both call a copy, so that a callback may replace itself.
void AnimEventListener::Callback() const {
    if (const auto callback = noParamEvent) callback();
}

void AnimEventListener::EventCallback(const std::string& event) const {
    if (const auto callback = stringParamEvent) callback(event);
}

void AnimEventListener::OnCreate() {
    auto* animator = GetNode().Get<Engine::Animator>();
    if (animator == nullptr) return;
    animator->signalled.Add(this, [this](const std::string& text) { text.empty() ? Callback() : EventCallback(text); });
}

}  // namespace Quendel
