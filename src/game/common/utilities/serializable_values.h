// Plain records for storing a vector, a colour or a flat box.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Game {

// The description below the struct lists the fields by name for code that walks them through
// Boost.Describe; a field missing from that list is invisible to such code.
struct Vector2Ser {
    Vector2Ser() = default;
    Vector2Ser(float xValue, float yValue) : x(xValue), y(yValue) {}
    explicit Vector2Ser(Engine::Vec2 vector) : Vector2Ser(vector.x, vector.y) {}

    static Vector2Ser Zero() { return {0, 0}; }
    static Vector2Ser One() { return {1, 1}; }
    Engine::Vec2 ToVector2() const { return {x, y}; }
    // A flat vector has no depth to give back, so z is 0.
    Engine::Vec3 ToVector3() const { return {x, y, 0}; }

    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(Vector2Ser, (), (x, y))

struct ColorSerializable {
    // A default colour is black with an alpha of 0, and so fully transparent.
    ColorSerializable() = default;
    explicit ColorSerializable(Engine::Color color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    Engine::Color ToColor() const { return {r, g, b, a}; }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};
BOOST_DESCRIBE_STRUCT(ColorSerializable, (), (r, g, b, a))

// The depth is dropped.
struct BoundsSerializable {
    BoundsSerializable() = default;
    explicit BoundsSerializable(const Engine::Bounds& bounds) : center(bounds.center), size(bounds.size) {}

    // A round trip flattens the box: a size of (2, 3, 4) comes back as (2, 3, 0), and the centre's
    // z also becomes 0.
    Engine::Bounds ToBounds() const { return {center.ToVector3(), size.ToVector3()}; }

    Vector2Ser center;
    Vector2Ser size;
};
BOOST_DESCRIBE_STRUCT(BoundsSerializable, (), (center, size))

}  // namespace Game
