/*
 * Lowers a holder node between two local heights over a set time, then hides its own node and
 * calls back. The rest position is captured once and restored before a sink and on disabling, so a
 * sink starts from the same place even after one was cut short.
 */
#include "game/home/win_streak/sink_avatar.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/task/wait.h"

namespace Game {

void SinkAvatar::Init() {
    // Without a holder the flag stays unset, so a later call can still capture the position.
    if (m_init || !m_holder) return;
    m_init = true;
    m_initLocalPos = m_holder->LocalPosition();
}

void SinkAvatar::SetPosition(float lerp) {
    Init();
    if (!m_holder) return;
    // The clamp stops a long last frame from overshooting. From 0 to -100, a lerp of 0.25 gives
    // -25 and 1.2 gives -100.
    const float y = m_fromY + Engine::Clamp01(lerp) * (m_toY - m_fromY);
    m_holder->SetLocalPosition({m_initLocalPos.x, y, m_initLocalPos.z});
}

void SinkAvatar::Sink(std::function<void()> pOnCompleted) {
    Init();
    m_onCompleted = std::move(pOnCompleted);
    ResetHolder();
    if (m_effect) m_effect->SetActive(false);
    m_sunk = true;
    StartRoutine(IE_Sink());
}

void SinkAvatar::OnStart() {
    if (m_effect) m_effect->SetActive(false);
}

void SinkAvatar::OnDisable() {
    // Before the first sink the rest position may not have been captured, and a reset would move
    // the holder to the zero default.
    if (m_sunk) ResetHolder();
}

void SinkAvatar::ResetHolder() {
    if (!m_holder) return;
    m_holder->SetLocalPosition(m_initLocalPos);
    m_holder->SetLocalRotation(Engine::Quat(1, 0, 0, 0));
}

Engine::Task<> SinkAvatar::IE_Sink() {
    // The floor keeps the division below valid when the duration is zero or negative.
    const float duration = std::max(m_duration, 1e-3f);
    SetPosition(0);
    m_holder->SetLocalAngle(Engine::Random::Range(-5.0f, 5.0f));
    if (m_effect) m_effect->SetActive(true);
    float elapsed = 0;
    while (elapsed < duration) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
        SetPosition(elapsed / duration);
    }
    SetPosition(1);
    if (m_effect) m_effect->SetActive(false);
    // Taken first: the callback may start another sink on this pool.
    auto onCompleted = std::exchange(m_onCompleted, {});
    GetNode().SetActive(false);
    if (onCompleted) onCompleted();
}

}  // namespace Game
