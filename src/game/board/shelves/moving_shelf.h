// A shelf on a conveyor. All conveyor shelves of one width wrap around within the same limits.
#pragma once

#include <cstdint>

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

    // Where the conveyor has it, in the parent's units; its node shows that at every other step.
    Engine::Vec3 Position() const { return _position; }
    // The steps of which its node shows where it is: 25 poses a second, the same steps for every conveyor shelf, so
    // that the row across the screen is painted once for each of them.
    static constexpr int64_t kStepsAPose = 2;

protected:
    // The room that the shelf takes on its conveyor, in world units.
    void BuildExtent(Engine::Vec2 size);

private:
    void OnFixedUpdate() override;
    MovingShelfBoundsLimit& BoundsLimit() const;
    bool WrapAround(Engine::Vec3& position) const;

    float _speed = 0;
    Engine::Vec3 _velocity{};
    Engine::Vec3 _position{};
    Engine::Ref<Engine::BoxCollider2D> _col;
};

}  // namespace Game
