// Changes to one axis of a vector or a node, flips, and walks over children. Those that take a node return it, for
// chaining. The rectangle helpers are in rect_extension.h.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "framework/helpers/scene/transform_axes.h"

namespace Quendel::TransformExtension {

inline Engine::Vec3 Add(Engine::Vec3 vector, Engine::Vec3 amount) {
    return vector + amount;
}
inline Engine::Vec3 SetX(Engine::Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline Engine::Vec3 SetY(Engine::Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Engine::Vec3 SetZ(Engine::Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}
inline Engine::Vec3 AddX(Engine::Vec3 vector, float amount) {
    return SetX(vector, vector.x + amount);
}
inline Engine::Vec3 AddY(Engine::Vec3 vector, float amount) {
    return SetY(vector, vector.y + amount);
}
inline Engine::Vec3 AddZ(Engine::Vec3 vector, float amount) {
    return SetZ(vector, vector.z + amount);
}
inline Engine::Vec3 AddX(Engine::Vec2 vector, float amount) {
    return AddX(Engine::Vec3(vector, 0), amount);
}
inline Engine::Vec3 AddY(Engine::Vec2 vector, float amount) {
    return AddY(Engine::Vec3(vector, 0), amount);
}
inline Engine::Vec2 ToVector2(Engine::Vec3 vector) {
    return vector;
}

// Called as functions, `SetPosX(node, 3)`, each returns the node.
using TransformAxes::Mode;
using TransformAxes::Of;
using TransformAxes::Setter;
inline constexpr Setter<Of::Position, Mode::Replace, TransformAxes::X> SetPosX;
inline constexpr Setter<Of::Position, Mode::Replace, TransformAxes::Y> SetPosY;
inline constexpr Setter<Of::Position, Mode::Replace, TransformAxes::Z> SetPosZ;
inline constexpr Setter<Of::Position, Mode::Add, TransformAxes::X> AddPosX;
inline constexpr Setter<Of::Position, Mode::Add, TransformAxes::Y> AddPosY;
inline constexpr Setter<Of::Position, Mode::Add, TransformAxes::Z> AddPosZ;
inline constexpr Setter<Of::LocalPosition, Mode::Replace, TransformAxes::X> SetLocalPosX;
inline constexpr Setter<Of::LocalPosition, Mode::Replace, TransformAxes::Y> SetLocalPosY;
inline constexpr Setter<Of::LocalPosition, Mode::Replace, TransformAxes::Z> SetLocalPosZ;
inline constexpr Setter<Of::Scale, Mode::Replace, TransformAxes::X> SetScaleX;
inline constexpr Setter<Of::Scale, Mode::Replace, TransformAxes::Y> SetScaleY;
inline constexpr Setter<Of::Scale, Mode::Replace, TransformAxes::Z> SetScaleZ;
// Of the anchored position.
inline constexpr Setter<Of::AnchoredPosition, Mode::Replace, TransformAxes::X> SetAnchoredPosX;
void SetX(Engine::Node& node, float x);
void SetY(Engine::Node& node, float y);

// With a direction, the scale becomes positive for 1 and above and negative otherwise.
Engine::Node& FlipX(Engine::Node& node);
Engine::Node& FlipX(Engine::Node& node, int direction);
Engine::Node& FlipY(Engine::Node& node);
Engine::Node& FlipY(Engine::Node& node, int direction);

Engine::Node& Reset(Engine::Node& node);
// Turns about the vertical axis only.
Engine::Node& LookAtDirection(Engine::Node& node, Engine::Vec3 direction);

std::vector<Engine::Node*> GetChildren(const Engine::Node& node);
// The node itself, then its descendants level by level.
std::vector<Engine::Node*> GetAllChildren(Engine::Node& node);
// The number of ancestors.
int HierarchyDeep(const Engine::Node& node);

// Puts the children in ascending order of the key; equals keep their order.
template <class Key>
Engine::Node& Sort(Engine::Node& node, Key key) {
    std::vector<Engine::Node*> children = GetChildren(node);
    std::ranges::stable_sort(children, {}, [&](const Engine::Node* child) { return std::invoke(key, *child); });
    std::ranges::for_each(children, &Engine::Node::SetAsLastSibling);
    return node;
}

}  // namespace Quendel::TransformExtension
