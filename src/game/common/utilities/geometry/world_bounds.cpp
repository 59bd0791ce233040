/*
 * Measures the boxes around nodes and the centres of groups of them. OwnBounds finds the box of a
 * single node, Accumulate merges these boxes down the hierarchy, and Measure supplies an empty box
 * at the node's position when none was found. The public functions choose between world placement
 * and a box at the origin, and how many levels of children to include.
 */
#include "game/common/utilities/geometry/world_bounds.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/helpers/math/angles.h"
#include "framework/helpers/math/random_points.h"
#include "game/common/extensions/transform_extensions.h"

namespace Game::TransformUtility {
namespace {

using Engine::Bounds;
using Engine::Node;
using Engine::Vec3;

// AtOrigin leaves out position and rotation but keeps the scale. It makes no difference to nodes
// on a canvas, which are measured in the world either way.
enum class Placement { InWorld, AtOrigin };

std::optional<Bounds> OwnBounds(const Node& node, Placement placement) {
    if (Engine::Canvas::RootOf(node) != nullptr) {
        return TranslateBounds(node.WorldMatrix(), TransformExtensions::CalculateRelativeLocalBounds(node));
    }
    const std::optional<Bounds> local = LocalRendererBounds(node);
    if (!local) return std::nullopt;
    if (placement == Placement::InWorld) return TranslateBounds(node.WorldMatrix(), *local);
    const auto* mesh = node.Get<MeshBounds>();
    // The box of a skinned mesh is returned as it is, without the node's scale.
    if (mesh != nullptr && mesh->skinned) return local;
    // The centre follows the sign of the scale while the size must stay positive: at a scale of
    // -2, centre 1 and size 3 become -2 and 6.
    return Bounds{local->center * node.WorldScale(), local->size * glm::abs(node.WorldScale())};
}

// A negative depth is no limit.
void Accumulate(const Node& node, Placement placement, int depth, std::optional<Bounds>& result) {
    if (const std::optional<Bounds> own = OwnBounds(node, placement)) {
        // Starts from the first box found, so that the origin is not merged in. Encapsulating the
        // same box again changes nothing.
        if (!result) result = own;
        result->Encapsulate(*own);
    }
    if (depth == 0) return;
    for (const Node* child : node.Children()) {
        // Starting from -1 the depth only moves further from 0, so the descent ends where there
        // are no more children.
        Accumulate(*child, placement, depth - 1, result);
    }
}

Bounds Measure(const Node& node, Placement placement, int depth) {
    std::optional<Bounds> result;
    Accumulate(node, placement, depth, result);
    return result.value_or(Bounds{node.Position()});
}

template <class Place>
Vec3 AverageOf(std::span<Node* const> nodes, Place placeOf) {
    std::vector<Vec3> points;
    for (const Node* node : nodes) {
        // std::invoke lets the callers pass a free function such as GetCenter or a member such as
        // &Node::Position.
        points.push_back(std::invoke(placeOf, *node));
    }
    return CenterPoint(points);
}

}  // namespace

std::vector<Engine::Vec2> GetPositionsAroundPoint(Engine::Vec2 centerPoint, int numberOfPositions, float space) {
    std::vector<Engine::Vec2> points;
    for (int i = 0; i < numberOfPositions; ++i) {
        // Dividing by the count leaves out 360 degrees, which would repeat the first point: four
        // positions lie at 0, 90, 180 and 270. With a count of zero or less the loop does not run,
        // so nothing is divided by zero.
        points.push_back(centerPoint +
                         Quendel::MathHelper::GetPosOnCircle(360.0f / float(numberOfPositions) * float(i), space));
    }
    return points;
}

// Without a mesh the local origin is transformed, which gives the node's position; a sprite's own
// centre is not considered.
Vec3 GetCenter(const Node& target) {
    const auto* mesh = target.Get<MeshBounds>();
    return target.TransformPoint(mesh != nullptr ? mesh->local.center : Vec3(0));
}

Vec3 GetCommonCenter(std::span<Node* const> nodes) {
    return AverageOf(nodes, GetCenter);
}

Vec3 CenterPoint(std::span<const Vec3> points) {
    return Quendel::MathHelper::GetCenterVector(points);
}

Bounds TranslateBounds(const Engine::Mat4& matrix, const Bounds& box) {
    const Engine::Vec4 centre = matrix * Engine::Vec4(box.center, 1);
    Vec3 size{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Each matrix column shows where one side of the box points, and the absolute parts add up
        // to the upright extent. After a quarter turn about z, a size of (4, 2, 0) becomes (2, 4,
        // 0).
        size += glm::abs(Vec3(matrix[axis]) * box.size[axis]);
    }
    return {Vec3(centre) / centre.w, size};
}

Bounds CalculateBounds(const Node& node) {
    return Measure(node, Placement::InWorld, -1);
}

Bounds CalculateBounds(std::span<Node* const> nodes) {
    std::optional<Bounds> result;
    for (const Node* node : nodes) {
        Accumulate(*node, Placement::InWorld, -1, result);
    }
    return result ? *result : Bounds{AverageOf(nodes, &Node::Position)};
}

Bounds CalculateUnscaledBounds(const Node& node, bool includeChildren) {
    // Child renderers are also measured at the origin, so their boxes overlap there and their
    // offsets from the parent are not included.
    return Measure(node, Placement::AtOrigin, includeChildren ? 1 : 0);
}

NodeBounds CalculateAllTransBound(Node& root, bool includeInactive) {
    NodeBounds all;
    TransformExtensions::TraverseHierarchy(root, [&](Node& node) {
        const Bounds box = CalculateUnscaledBounds(node);
        // The size test drops nodes that only got the empty fallback box from Measure.
        if ((includeInactive || node.IsActiveInHierarchy()) && Engine::Normalized(box.size) != Vec3(0))
            all.emplace_back(node, box);
    });
    return all;
}

std::optional<Bounds> LocalRendererBounds(const Node& node) {
    // A mesh takes precedence when the node has a sprite renderer too.
    if (const auto* mesh = node.Get<MeshBounds>()) return mesh->local;
    const auto* renderer = node.Get<Engine::SpriteRenderer>();
    if (renderer == nullptr) return std::nullopt;
    return Bounds{Vec3(renderer->LocalRect().Center(), 0), Vec3(glm::abs(renderer->LocalRect().Size()), 0)};
}

}  // namespace Game::TransformUtility
