// A smooth curve through control points, and a few questions about points and nodes.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace Quendel {
namespace QUtil {

// Samples the Bézier curve that has these control points, `smoothness` (rounded, at least 1) times for each of them.
std::vector<Engine::Vec3> MakeSmoothCurve(std::span<const Engine::Vec3> points, float smoothness);

}  // namespace QUtil

namespace QUtilExtension {

// The edges count as inside, and z is ignored.
inline bool InsideBounds(Engine::Vec2 position, const Engine::Bounds& bounds) {
    return bounds.Contains({position, bounds.center.z});
}
inline Engine::Vec3 ToVector3(glm::ivec3 value) {
    return value;
}
inline Engine::Vec2 ToVector2(glm::ivec2 value) {
    return value;
}
void SortByDistanceToPosition(std::vector<Engine::Vec3>& positions, Engine::Vec3 position);
// Whether `parent` is an ancestor of `item`. Every node is below a null parent.
bool IsChildOfParent(const Engine::Node* item, const Engine::Node* parent);

}  // namespace QUtilExtension
}  // namespace Quendel
