/*
 * Moves the background in a straight line toward a random point, and draws a new one once it is
 * less than one unit away. Frames only add up their time until the shared pose clock ticks, and
 * the next move covers all of it at once.
 */
#include "game/home/effects/move_ui_background.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace Game {

void MoveUIBackground::OnStart() {
    if (!background) {
        Engine::Log::Error("MoveUIBackground: the background rectangle is not assigned");
        return;
    }
    m_started = true;
    SetNewRandomTarget();
}

void MoveUIBackground::SetNewRandomTarget() {
    m_targetPosition = {Engine::Random::Range(-moveRange, moveRange), Engine::Random::Range(-moveRange, moveRange)};
}

void MoveUIBackground::OnUpdate() {
    if (!m_started || !background) return;
    m_unmoved += Engine::Time::Delta();
    if (poses > 0) {
        const int64_t pose = Engine::Time::PoseCount(poses);
        if (pose == m_posedAt) return;
        m_posedAt = pose;
    }
    // The time of the skipped frames is spent here, so the speed stays the same at any pose rate.
    const float elapsed = std::exchange(m_unmoved, 0.0f);
    const Engine::Vec2 position = background->AnchoredPosition();
    const Engine::Vec2 toTarget = m_targetPosition - position;
    const float distance = glm::length(toTarget);
    // Dividing by a distance of zero would give NaN and lose the picture.
    const Engine::Vec2 direction = distance > 1e-5f ? toTarget / distance : Engine::Vec2(0);
    const Engine::Vec2 moved = position + direction * std::min(distance, moveSpeed * elapsed);
    background->SetAnchoredPosition(moved);
    if (glm::length(m_targetPosition - moved) < 1) SetNewRandomTarget();
}

}  // namespace Game
