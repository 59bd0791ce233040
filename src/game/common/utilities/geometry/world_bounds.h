// The boxes that nodes occupy. A node counts through its rectangle when it is on a canvas, and otherwise through its
// sprite renderer or mesh; one with none of these, or only particles, adds nothing.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace Game {

// The engine draws no meshes: this stands for one wherever something is measured.
class MeshBounds : public Engine::Component {
public:
    explicit MeshBounds(Engine::Bounds box, bool isSkinned = false) : local(box), skinned(isSkinned) {}

    Engine::Bounds local;
    bool skinned;
};

namespace TransformUtility {

using NodeBounds = std::vector<std::pair<Engine::Ref<Engine::Node>, Engine::Bounds>>;

// Evenly round a circle, anticlockwise from its right.
std::vector<Engine::Vec2> GetPositionsAroundPoint(Engine::Vec2 centerPoint, int numberOfPositions = 10,
                                                  float space = 1);

// The centre of the node's mesh, or else its position.
Engine::Vec3 GetCenter(const Engine::Node& target);
// Averages; zero for nothing.
Engine::Vec3 GetCommonCenter(std::span<Engine::Node* const> nodes);
Engine::Vec3 CenterPoint(std::span<const Engine::Vec3> points);

// The upright box around a box that is carried through a matrix.
Engine::Bounds TranslateBounds(const Engine::Mat4& matrix, const Engine::Bounds& box);

// In the world, with all descendants. With nothing to measure, an empty box at the nodes' place.
Engine::Bounds CalculateBounds(const Engine::Node& node);
Engine::Bounds CalculateBounds(std::span<Engine::Node* const> nodes);

// What a renderer would cover at the origin and unturned; the children are the direct ones only.
Engine::Bounds CalculateUnscaledBounds(const Engine::Node& node, bool includeChildren = false);
// That box for each node of the subtree that has one.
NodeBounds CalculateAllTransBound(Engine::Node& root, bool includeInactive = false);

// What the node's renderer draws, in the node's own space; none when it has no renderer.
std::optional<Engine::Bounds> LocalRendererBounds(const Engine::Node& node);

}  // namespace TransformUtility
}  // namespace Game
