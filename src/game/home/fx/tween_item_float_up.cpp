/*
 * Raises its node with a copy of a widget in it while the node fades, then reports completion,
 * destroys the copy and switches the node off. Init has to come before the node is enabled, since
 * enabling it without a copy starts nothing.
 */
#include "game/home/fx/tween_item_float_up.h"

#include <algorithm>

#include "engine/scene/prefab.h"
#include "engine/task/wait.h"
#include "engine/tween/tweens.h"

namespace Game {

void TweenItemFloatUp::Init(Engine::Node& widget, Engine::Node& from, std::function<void()> onCompleted) {
    GetNode().SetPosition(from.Position());
    m_onCompleted = std::move(onCompleted);
    if (m_cloned) m_cloned->Destroy();
    Engine::Node& copy = Engine::Instantiate(widget, &GetNode(), Engine::Activation::Inactive);
    copy.SetLocalPosition({0, 0, 0});
    copy.SetActive(widget.IsActive());
    m_cloned = copy;
}

void TweenItemFloatUp::OnEnable() {
    if (m_cloned) StartRoutine(Rise());
}

Engine::Task<> TweenItemFloatUp::Rise() {
    Engine::Tweens::LocalMoveY(GetNode(), m_height, m_moveDuration);
    if (m_canvasGroup) {
        m_canvasGroup->SetAlpha(1);
        Engine::Tweens::Fade(*m_canvasGroup, 0, m_fadeDuration);
    }
    // Both tweens run side by side, so the longer one sets the end: 0.8 s of movement with 0.5 s
    // of fading waits 0.8 s.
    co_await Engine::Delay(std::max(m_moveDuration, m_fadeDuration));
    // Runs while the copy still exists, so the callback can still reach it through Cloned().
    if (m_onCompleted) m_onCompleted();
    if (m_cloned) m_cloned->Destroy();
    m_cloned = nullptr;
    GetNode().SetActive(false);
}

}  // namespace Game
