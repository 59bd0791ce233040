// Marks an area of the screen: it gives its rectangle on the canvas in world units. Without a canvas all is zero.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Canvas;
}

namespace Game {

enum class RectSide : int32_t { None, Center, Top, Bottom, Left, Right };

class CanvasBounder final : public Engine::Component {
public:
    Engine::Canvas* Canvas() const;

    Engine::Vec3 GetPosition() const;
    Engine::Vec2 GetSize() const;
    Engine::Bounds GetBounds() const;
    Engine::Vec3 GetProjectedPositionOnSide(Engine::Vec3 worldPointPosition, RectSide side) const;

private:
    mutable Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace Game
