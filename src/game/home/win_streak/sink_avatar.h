// One lava pool of the win-streak board. An avatar whose run has ended lands on its holder and goes down into the
// lava; the pool hides itself when the avatar is gone.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Game {

class SinkAvatar final : public Engine::Component {
public:
    // The moving part that carries a landed avatar.
    Engine::Ref<Engine::Node> m_holder;
    // Bubbles and splashes, shown while something sinks.
    Engine::Ref<Engine::Node> m_effect;
    // Local heights of the holder when a sink starts and ends.
    float m_fromY = 0;
    float m_toY = -100;
    float m_duration = 1;

    Engine::Node& Holder() const { return *m_holder; }

    // Remembers where the holder rests, once.
    void Init();
    // The holder between its two heights, 0 to 1.
    void SetPosition(float lerp);
    // Shows the pool, sinks whatever the holder carries, hides the pool and then calls back.
    void Sink(std::function<void()> pOnCompleted);

private:
    void OnStart() override;
    void OnDisable() override;

    Engine::Task<> IE_Sink();
    void ResetHolder();

    Engine::Vec3 m_initLocalPos{0};
    std::function<void()> m_onCompleted;
    bool m_init = false;
    bool m_sunk = false;
};

}  // namespace Game
