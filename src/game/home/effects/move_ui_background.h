// Lets a large background picture drift slowly toward random points around its rest position, so that a screen
// never stands quite still. It runs on game time: a time scale of 0 stops it.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "game/kit/motion.h"

namespace Game {

class MoveUIBackground final : public Engine::Component {
public:
    // The rectangle that moves, by its anchored position.
    Engine::Ref<Engine::Node> background;
    // Units of the anchored position per second.
    float moveSpeed = 25;
    // Half the side of the square in which targets are drawn.
    float moveRange = 500;
    // How many times a second it moves on, when above 0, on the clock that all that poses shares (Time::PoseCount); 0
    // is every frame. Each move repaints all that the picture covers, often the whole screen, and a frame between two
    // moves shows nothing new and costs nothing.
    float poses = Kit::kEyePoses;

    Engine::Vec2 TargetPosition() const { return m_targetPosition; }
    void SetNewRandomTarget();

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Vec2 m_targetPosition{0};
    // Game time since it last moved, and the shared clock's count then.
    float m_unmoved = 0;
    int64_t m_posedAt = -1;
    bool m_started = false;
};

}  // namespace Game
