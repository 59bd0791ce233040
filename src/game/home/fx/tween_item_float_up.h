// Lifts a copy of an on-screen widget straight up while it fades out, then switches itself off.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "engine/ui/canvas_group.h"

namespace Game {

class TweenItemFloatUp final : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    float m_moveDuration = 0.8f;
    float m_fadeDuration = 0.8f;
    // The local y that the flyer rises to, not an offset.
    float m_height = 200;

    // Like the way-point flyer's, but the copy keeps the active state of its original.
    void Init(Engine::Node& widget, Engine::Node& from, std::function<void()> onCompleted);
    Engine::Node* Cloned() const { return m_cloned.Get(); }

protected:
    void OnEnable() override;

private:
    Engine::Task<> Rise();

    std::function<void()> m_onCompleted;
    Engine::Ref<Engine::Node> m_cloned;
};

}  // namespace Game
