// A shelf on a conveyor. All conveyor shelves of one width wrap around within the same limits.
#pragma once

#include "game/board/shelves/layered_shelf.h"

namespace Game {

// x is the low limit and y the high one. They always span the parent's origin.
struct MovingShelfBoundsLimit {
    Engine::Vec2 horizontalLimits{};
    Engine::Vec2 verticalLimits{};
};

class MovingShelf : public LayeredShelf {
public:
    // For the end of a level.
    static void ResetBoundsLimits();

    // In the parent's units a second. Set it and the move type before Init.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void Init() override;

protected:
    // The room that the shelf takes on its conveyor, in world units.
    void BuildExtent(Engine::Vec2 size);

private:
    void OnFixedUpdate() override;
    MovingShelfBoundsLimit& BoundsLimit() const;
    bool WrapAround(Engine::Vec3& position) const;

    float _speed = 0;
    Engine::Vec3 _velocity{};
    Engine::Ref<Engine::BoxCollider2D> _col;
};

}  // namespace Game
