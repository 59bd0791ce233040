// Changes to one, two or three axes of a node's placement, as callable objects: `Setter<Of::Position, Mode::Replace,
// X>{}(node, 3)`. Each reads the property once and writes it back whole once. "Add" always means adding, also for a
// scale. The framework's per-axis helpers and the game's family of them are built on these.
#pragma once

#include "engine/scene/node.h"

namespace Quendel::TransformAxes {

enum class Of {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    Scale,
    AnchoredPosition,
    OffsetMin,
    OffsetMax,
    SizeDelta
};
enum class Mode { Replace, Add };
enum Index { X, Y, Z };

// Rotations are Euler angles in degrees.
Engine::Vec3 Read(const Engine::Node& node, Of property);
void Write(Engine::Node& node, Of property, Engine::Vec3 value);

// Each call returns the node, for chaining.
template <Of Property, Mode How, Index... Axis>
struct Setter {
    // The same amount for each axis.
    Engine::Node& operator()(Engine::Node& node, float amount) const { return Apply(node, Engine::Vec3(amount)); }
    // The same axes of the same property of another node.
    Engine::Node& operator()(Engine::Node& node, const Engine::Node& target) const {
        return Apply(node, Read(target, Property));
    }
    Engine::Node& operator()(Engine::Node& node, Engine::Vec2 amounts) const
        requires(sizeof...(Axis) == 2)
    {
        Engine::Vec3 spread{};
        int next = 0;
        ((spread[Axis] = amounts[next++]), ...);
        return Apply(node, spread);
    }
    Engine::Node& operator()(Engine::Node& node, float first, float second) const
        requires(sizeof...(Axis) == 2)
    {
        return (*this)(node, Engine::Vec2(first, second));
    }

private:
    static Engine::Node& Apply(Engine::Node& node, Engine::Vec3 amounts) {
        Engine::Vec3 value = Read(node, Property);
        ((value[Axis] = How == Mode::Add ? value[Axis] + amounts[Axis] : amounts[Axis]), ...);
        Write(node, Property, value);
        return node;
    }
};

template <Of Property, Index First, Index Second>
struct Getter {
    Engine::Vec2 operator()(const Engine::Node& node) const {
        const Engine::Vec3 value = Read(node, Property);
        return {value[First], value[Second]};
    }
};

}  // namespace Quendel::TransformAxes
