// Solid shapes that say how far a node reaches in three dimensions, in its local units. Nothing collides; effects and
// tools size themselves to them. The box that the pointer hits is BoxCollider2D.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Collider : public Component {
public:
    Vec3 center{};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

// Round-ended, standing along y.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
};

}  // namespace Engine
