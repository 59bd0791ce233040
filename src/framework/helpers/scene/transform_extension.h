// Changes to one axis of a vector or a node, flips, and walks over children. Those that take a node return it, for
// chaining. The rectangle helpers are in rect_extension.h.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/node.h"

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

Engine::Node& SetPosX(Engine::Node& node, float x);
Engine::Node& SetPosY(Engine::Node& node, float y);
Engine::Node& SetPosZ(Engine::Node& node, float z);
Engine::Node& AddPosX(Engine::Node& node, float amount);
Engine::Node& AddPosY(Engine::Node& node, float amount);
Engine::Node& AddPosZ(Engine::Node& node, float amount);
Engine::Node& SetLocalPosX(Engine::Node& node, float x);
Engine::Node& SetLocalPosY(Engine::Node& node, float y);
Engine::Node& SetLocalPosZ(Engine::Node& node, float z);
Engine::Node& SetScaleX(Engine::Node& node, float x);
Engine::Node& SetScaleY(Engine::Node& node, float y);
Engine::Node& SetScaleZ(Engine::Node& node, float z);

// Of the anchored position.
void SetX(Engine::Node& node, float x);
void SetY(Engine::Node& node, float y);
Engine::Node& SetAnchoredPosX(Engine::Node& node, float x);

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
