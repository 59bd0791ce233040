// Turns its node steadily about the view axis, for light rays and glows. It runs on game time: a time scale of 0
// stops it.
#pragma once

#include "engine/scene/component.h"

namespace Game {

class Rotate2D final : public Engine::Component {
public:
    // Degrees per second, counter-clockwise.
    float rotationSpeed = 100;
    // Clockwise instead.
    bool reversed = false;

private:
    void OnUpdate() override;
};

}  // namespace Game
