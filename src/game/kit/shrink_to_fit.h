// Scales its node down, never up, so that it stays inside its parent with a margin to spare.
#pragma once

#include "engine/core/math.h"
#include "engine/ui/layout/layout.h"

namespace Game::Kit {

class ShrinkToFit final : public Engine::LayoutController {
public:
    // Both sides together, along each axis.
    explicit ShrinkToFit(Engine::Vec2 margin) : _margin(margin) {}

    void Arrange(Engine::Axis axis, bool force) override;

private:
    Engine::Vec2 _margin;
    float _scale = 1;
};

}  // namespace Game::Kit
